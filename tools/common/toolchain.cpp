// What zarvo-as and zarvo-run share: files, child processes, the private
// work folder, signals and putting outputs in place.
#include "toolchain.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace zarvo::tools {

bool readfile(const std::string& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    int bad = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (bad) {
        int err = bad;
        close(fd);
        errno = err;
        return false;
    }
    text.clear();
    char buf[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            close(fd);
            errno = err;
            return false;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

bool writefile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string stem(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string dirof(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string basenameof(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

bool isexec(const std::string& p) {
    struct stat s;
    return access(p.c_str(), X_OK) == 0 && stat(p.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// What a signal handler must undo: the running child's process group, the
// work folder and files staged beside the source. Fixed arrays, since the
// handler may not allocate.
constexpr int maxcleanup = 8;
volatile sig_atomic_t childpgid = 0;
char workpath[PATH_MAX];
char stagedpaths[maxcleanup][PATH_MAX];
constexpr int maxworkfiles = 16;
char workfiles[maxworkfiles][PATH_MAX];
int sigchldpipe[2] = {-1, -1};

void copyc(char* to, const std::string& from) {
    size_t n = std::min(from.size(), static_cast<size_t>(PATH_MAX - 1));
    std::memcpy(to, from.data(), n);
    to[n] = 0;
}

void removeworkfiles(bool insignal) {
    if (!workpath[0]) return;
    if (!insignal) {
        if (DIR* d = opendir(workpath)) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") unlink((std::string(workpath) + "/" + n).c_str());
            }
            closedir(d);
        }
    } else {
        // readdir is not safe here: the names registered by WorkDir::file.
        for (auto& f : workfiles)
            if (f[0]) unlink(f);
    }
    rmdir(workpath);
}

void onsignal(int sig) {
    pid_t p = childpgid;
    if (p > 0) {
        kill(-p, SIGKILL);
        kill(p, SIGKILL);
    }
    for (auto& s : stagedpaths)
        if (s[0]) unlink(s);
    removeworkfiles(true);
    _exit(128 + sig);
}

void onsigchld(int) {
    int saved = errno;
    if (sigchldpipe[1] >= 0) {
        char c = 0;
        ssize_t r = write(sigchldpipe[1], &c, 1);
        (void)r;
    }
    errno = saved;
}

sigset_t endsignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
    return set;
}

int stage(const std::string& path) {
    for (int i = 0; i < maxcleanup; ++i)
        if (!stagedpaths[i][0]) {
            copyc(stagedpaths[i], path);
            return i;
        }
    return -1;
}

}  // namespace

std::string findonpath(const std::string& name) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return isexec(name) ? name : "";
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string d;
    while (std::getline(dirs, d, ':'))
        if (!d.empty() && isexec(d + "/" + name)) return d + "/" + name;
    return "";
}

bool parsenumber(const std::string& s, long lo, long hi, long& value) {
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long v = std::stol(s);
    if (v < lo || v > hi) return false;
    value = v;
    return true;
}

long long nowms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool exists(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

bool samefile(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

std::string absolutepath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

int toolmain(const ToolMain& tool, int (*run)(int, char**), int argc, char** argv) {
    installsignals();
    int rc;
    try {
        rc = run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: internal error: %s\n", tool.name, e.what());
        rc = tool.internal;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool.name, tool.output, std::strerror(errno));
        return tool.lost;
    }
    return rc;
}

void installsignals() {
    if (sigchldpipe[0] >= 0) return;
    if (pipe2(sigchldpipe, O_CLOEXEC | O_NONBLOCK) != 0) sigchldpipe[0] = sigchldpipe[1] = -1;
    struct sigaction sa{};
    sa.sa_handler = onsigchld;
    sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGCHLD, &sa, nullptr);
    sa.sa_handler = onsignal;
    sa.sa_flags = 0;
    sa.sa_mask = endsignals();
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
}

void afterfork() {
    for (int& fd : sigchldpipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    childpgid = 0;
    workpath[0] = 0;
    for (auto& f : workfiles) f[0] = 0;
    for (auto& f : stagedpaths) f[0] = 0;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    installsignals();
}

namespace {

// The start time of process `pid` in clock ticks since boot (field 22 of
// /proc/PID/stat), or -1 when there is no such process or no /proc.
long long starttime(const std::string& pid) {
    std::string stat;
    if (!readfile("/proc/" + pid + "/stat", stat)) return -1;
    size_t close = stat.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream f(stat.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22; ++k)
        if (!(f >> field)) return -1;
    return std::atoll(field.c_str());
}

// The prefix of our work folders: "zarvo.PID.START." then mkdtemp's six
// characters, so that a later run can tell whether the owner still runs.
std::string ownerprefix() {
    return "zarvo." + std::to_string(getpid()) + "." + std::to_string(starttime("self")) + ".";
}

bool alldigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Removes the work folder `dir` of a run that is gone: its plain files,
// then the folder. A folder holding anything else is left alone.
void removeorphan(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> files;
    bool plain = true;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat s;
        if (lstat((dir + "/" + n).c_str(), &s) != 0 || !S_ISREG(s.st_mode)) plain = false;
        files.push_back(dir + "/" + n);
    }
    closedir(d);
    if (!plain) return;
    for (const auto& f : files) unlink(f.c_str());
    rmdir(dir.c_str());
}

// Removes the work folders in `tmp` that a killed run of ours left: the
// name says whose they are, and the owner is no longer running (no such
// process, or one with another start time). Only our own user's folders.
void sweeporphans(const std::string& tmp) {
    if (starttime("self") < 0) return;  // no /proc: owners cannot be told
    DIR* d = opendir(tmp.c_str());
    if (!d) return;
    std::vector<std::string> gone;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.rfind("zarvo.", 0) != 0) continue;
        size_t a = n.find('.', 6), b = a == std::string::npos ? a : n.find('.', a + 1);
        if (b == std::string::npos || n.size() != b + 7) continue;
        std::string pid = n.substr(6, a - 6), start = n.substr(a + 1, b - a - 1);
        if (!alldigits(pid) || !alldigits(start)) continue;
        struct stat s;
        std::string path = tmp + "/" + n;
        if (lstat(path.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != geteuid()) continue;
        if (starttime(pid) == std::atoll(start.c_str())) continue;  // its owner runs
        gone.push_back(path);
    }
    closedir(d);
    for (const auto& g : gone) removeorphan(g);
}

}  // namespace

WorkDir::WorkDir() {
    const char* t = std::getenv("TMPDIR");
    std::string tmp = t && *t ? t : "/tmp";
    sweeporphans(tmp);
    std::string tmpl = tmp + "/" + ownerprefix() + "XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    sigset_t set = endsignals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    if (mkdtemp(buf.data())) {
        path_ = buf.data();
        copyc(workpath, path_);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

WorkDir::~WorkDir() {
    if (path_.empty()) return;
    sigset_t set = endsignals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    removeworkfiles(false);
    workpath[0] = 0;
    for (auto& f : workfiles) f[0] = 0;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

std::string WorkDir::file(const std::string& name) const {
    std::string p = path_ + "/" + name;
    for (auto& f : workfiles)
        if (p == f) return p;
    for (auto& f : workfiles)
        if (!f[0]) {
            sigset_t set = endsignals(), old;
            sigprocmask(SIG_BLOCK, &set, &old);
            copyc(f, p);
            sigprocmask(SIG_SETMASK, &old, nullptr);
            break;
        }
    return p;
}

int runprocess(const std::vector<std::string>& argv, const std::string& log, int timeoutms,
               bool& timedout, const std::string& cwd) {
    installsignals();
    timedout = false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    long long deadline = nowms() + timeoutms;
    sigset_t set = endsignals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        sigprocmask(SIG_SETMASK, &old, nullptr);
        return -1;
    }
    if (pid == 0) {
        setpgid(0, 0);  // own group, so a timeout or a signal ends it and its children
        // Ends with us whatever ends us, SIGKILL too; we may be gone already.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(notstarted);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) signal(s, SIG_DFL);
        sigprocmask(SIG_SETMASK, &old, nullptr);
        int in = open("/dev/null", O_RDONLY);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) _exit(notstarted);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(notstarted);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execvp(args[0], args.data());
        _exit(notstarted);
    }
    setpgid(pid, pid);
    childpgid = pid;
    sigprocmask(SIG_SETMASK, &old, nullptr);
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            childpgid = 0;
            return -1;
        }
        long long left = deadline - nowms();
        if (timeoutms > 0 && left <= 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            childpgid = 0;
            timedout = true;
            return -1;
        }
        // Sleeps until a child ends (SIGCHLD writes to the pipe) or the deadline.
        int wait = timeoutms > 0 ? static_cast<int>(std::min(left, 1000LL)) : 1000;
        if (sigchldpipe[0] >= 0) {
            pollfd p{sigchldpipe[0], POLLIN, 0};
            if (poll(&p, 1, wait) > 0) {
                char buf[64];
                while (read(sigchldpipe[0], buf, sizeof buf) > 0) {
                }
            }
        } else {
            timespec t{0, 5000000L};
            nanosleep(&t, nullptr);
        }
    }
    kill(-pid, SIGKILL);  // anything it left running in its group
    childpgid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string selfdir(const char* argv0) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = 0;
        return dirof(buf);
    }
    return dirof(argv0);
}

namespace {

// An exclusive lock on `path` (flock on a read-only descriptor) for as long
// as the object lives. Runs that share an input take turns to put their
// outputs in place. Without the file, or where flock is not supported,
// there is no lock and the runs go on unordered.
class PathLock {
public:
    explicit PathLock(const std::string& path)
        : fd_(path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~PathLock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    int fd_;
};

// Copies `from` to a new temporary file beside `to`; returns its name, or
// an empty string after saying the failure. The name is registered for the
// signal handler in `slot`.
std::string stagecopy(const std::string& from, const std::string& to, const char* tool, int& slot) {
    std::string tmpl = to + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    sigset_t set = endsignals(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    int fd = mkstemp(buf.data());
    slot = fd >= 0 ? stage(buf.data()) : -1;
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (fd < 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, to.c_str(), std::strerror(errno));
        return "";
    }
    std::string text;
    bool good = readfile(from, text);
    int err = good ? 0 : EIO;
    size_t done = 0;
    while (good && done < text.size()) {
        ssize_t w = write(fd, text.data() + done, text.size() - done);
        if (w <= 0) good = false, err = errno;
        else done += static_cast<size_t>(w);
    }
    fchmod(fd, 0644 & ~[] { mode_t m = umask(0); umask(m); return m; }());
    if (close(fd) != 0 && good) good = false, err = errno;
    if (!good) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, to.c_str(), std::strerror(err));
        unlink(buf.data());
        if (slot >= 0) stagedpaths[slot][0] = 0;
        return "";
    }
    return buf.data();
}

}  // namespace

bool install(const std::vector<std::pair<std::string, std::string>>& files, const char* tool,
             const std::string& lock, const std::vector<std::string>& remove) {
    std::vector<std::pair<std::string, int>> staged;  // temporary name, cleanup slot
    bool ok = true;
    for (const auto& [from, to] : files) {
        int slot;
        std::string tmp = stagecopy(from, to, tool, slot);
        if (tmp.empty()) {
            ok = false;
            break;
        }
        staged.push_back({tmp, slot});
    }
    if (ok) {
        PathLock held(lock);
        // The files that must not stay, and the one that marks a whole
        // set (the last): while it is present, the others are of its run.
        std::vector<std::string> gone = remove;
        if (files.size() > 1) gone.push_back(files.back().second);
        for (const auto& g : gone)
            if (unlink(g.c_str()) != 0 && errno != ENOENT) {
                bool asked = std::find(remove.begin(), remove.end(), g) != remove.end();
                std::fprintf(stderr, asked ? "%s: cannot remove the old %s: %s\n"
                                           : "%s: cannot write %s: %s\n",
                             tool, g.c_str(), std::strerror(errno));
                ok = false;
                break;
            }
        // Renamed in order, so the caller puts the file that marks a good
        // build last; if one fails, those already in place (ours) go again.
        for (size_t i = 0; ok && i < staged.size(); ++i)
            if (std::rename(staged[i].first.c_str(), files[i].second.c_str()) != 0) {
                std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, files[i].second.c_str(),
                             std::strerror(errno));
                ok = false;
                for (size_t k = 0; k < i; ++k) unlink(files[k].second.c_str());
            }
    }
    for (const auto& [path, slot] : staged) {
        if (!ok) unlink(path.c_str());
        if (slot >= 0) stagedpaths[slot][0] = 0;
    }
    return ok;
}

std::string keptname(const std::string& path, const std::string& input, const char* ext,
                     const char* tool) {
    if (path != input && !samefile(path, input)) return path;
    std::string other = input + ext;
    std::fprintf(stderr, "%s: note: %s is the input; writing %s instead\n", tool, path.c_str(),
                 other.c_str());
    return other;
}

}  // namespace zarvo::tools
