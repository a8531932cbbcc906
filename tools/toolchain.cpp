// Helpers shared by zarvo-as and zarvo-run.
#include "toolchain.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#ifndef ZARVO_SOURCE_RUNTIME
#define ZARVO_SOURCE_RUNTIME ""
#endif

namespace zarvo {

// On failure text is left as it was, and callers rely on that when they pass an empty string. An
// empty file is a success: the failed insertion marks s, not in, and text becomes empty.
bool readfile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool writefile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// A dot counts only in the last part of the path: "a.b/prog" comes back whole, and "a.b/prog.s"
// gives "a.b/prog".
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

bool isexec(const std::string& p) { return access(p.c_str(), X_OK) == 0; }
bool isdir(const std::string& p) {
    struct stat s;
    return stat(p.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

void sleepms(int ms) {
    // The nanoseconds must stay below one thousand million, so 1500 ms becomes 1 s and 500000000
    // ns.
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

}  // namespace

std::string findonpath(const std::string& name) {
    // A name with a slash is a path and is tested as it stands, without a search on PATH.
    if (name.find('/') != std::string::npos) return isexec(name) ? name : "";
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string d;
    while (std::getline(dirs, d, ':'))
        if (!d.empty() && isexec(d + "/" + name)) return d + "/" + name;
    return "";
}

// Starts the child and polls for its end every 5 ms. The time is counted in these steps and not
// read from a clock, so the real limit is somewhat longer. timedout tells a timeout from the other
// causes of -1.
int runprocess(const std::vector<std::string>& argv, const std::string& log, int timeoutms,
               bool& timedout) {
    timedout = false;
    std::vector<char*> args;
    // The pointers lead into argv's strings, which must live until execvp. The cast is there
    // because execvp takes pointers to non-const characters.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setpgid(0, 0);  // own group, so a timeout ends the child and its children
        int in = open("/dev/null", O_RDONLY);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 127 is also what a failed execvp gives, so the caller sees that number and not -1 when
        // the program could not be started.
        if (in < 0 || out < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    for (int waited = 0;; waited += 5) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0) return -1;
        if (timeoutms > 0 && waited >= timeoutms) {
            // The minus sends the signal to the whole group made by setpgid in the child. The
            // waitpid after it collects the child, which would otherwise stay as a zombie.
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            timedout = true;
            return -1;
        }
        sleepms(5);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string selfdir(const char* argv0) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        // readlink writes no final zero, which is why one byte of the buffer was held back for it.
        buf[n] = 0;
        return dirof(buf);
    }
    return dirof(argv0);
}

std::string runtimedir(const char* argv0, const std::string& given) {
    if (!given.empty()) return given;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("ZARVO_RUNTIME"); env && *env) return env;
    std::string installed = selfdir(argv0) + "/../share/zarvo/runtime";
    if (isdir(installed)) return installed;
    return ZARVO_SOURCE_RUNTIME;
}

namespace {

std::vector<std::string> splitlines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// Reports one gpasm message line ("file:N:Error[113]   text") against the
// dialect source. Returns true for an error.
bool gpasmmessage(const std::string& msg, const std::string& source, const std::string& asmname,
                  const Translation& tr, const std::vector<std::string>& asmlines) {
    // For "p.asm:12:Error[113]   text" the colons are at 5 and 8, so the file is "p.asm", n is 12
    // and the text starts after the bracket. A message without two colons names no line and counts
    // as an error.
    size_t c1 = msg.find(':');
    size_t c2 = c1 == std::string::npos ? c1 : msg.find(':', c1 + 1);
    if (c2 == std::string::npos) {
        std::fprintf(stderr, "%s: error: %s\n", source.c_str(), msg.c_str());
        return true;
    }
    std::string file = msg.substr(0, c1);
    int n = std::atoi(msg.substr(c1 + 1, c2 - c1 - 1).c_str());
    std::string rest = msg.substr(c2 + 1);
    bool err = rest.rfind("Error", 0) == 0;
    size_t close = rest.find(']');
    std::string text = close == std::string::npos ? rest : rest.substr(close + 1);
    // When nothing but spaces is left, find_first_not_of gives npos, which min cuts to the size,
    // so substr yields an empty text and does not throw.
    text = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const char* kind = err ? "error" : "warning";
    if (basenameof(file) == asmname && n >= 1 && n <= static_cast<int>(tr.srcline.size())) {
        std::fprintf(stderr, "%s:%d: %s: %s\n    %s\n", source.c_str(), tr.srcline[n - 1], kind,
                     text.c_str(), asmlines[n - 1].c_str());
    } else {
        std::fprintf(stderr, "%s:%d: %s: %s (%s:%d)\n", source.c_str(), tr.endline, kind,
                     text.c_str(), basenameof(file).c_str(), n);
    }
    return err;
}

}  // namespace

bool assemble(const std::string& source, const std::string& base, const Translation& tr,
              const std::string& rtdir, bool keep) {
    std::string gpasm = findonpath("gpasm");
    if (gpasm.empty()) {
        std::fprintf(stderr, "%s: error: gpasm not found (install gputils)\n", source.c_str());
        return false;
    }
    std::string asmpath = base + ".asm";
    std::string log = base + ".gpasm.log";
    if (!writefile(asmpath, tr.text)) {
        std::fprintf(stderr, "%s: error: cannot write %s\n", source.c_str(), asmpath.c_str());
        return false;
    }
    bool timedout;
    // INHX8M is the classic image format of 14-bit parts; -w 1 drops the
    // bank notes that native lines in inline assembler draw.
    std::vector<std::string> args = {gpasm, "-a", "inhx8m", "-w", "1", "-I", rtdir,
                                     "-o", base + ".hex", asmpath};
    int rc = runprocess(args, log, 60000, timedout);
    std::string out;
    readfile(log, out);
    std::remove(log.c_str());
    auto asmlines = splitlines(tr.text);
    // A status other than 0 fails the step even without a message, and an error message fails it
    // even with status 0. The |= below calls gpasmmessage for each line, so later messages are
    // still reported after the first error.
    bool failed = rc != 0;
    for (const auto& m : splitlines(out))
        if (!m.empty()) failed |= gpasmmessage(m, source, basenameof(asmpath), tr, asmlines);
    if (rc != 0 && out.empty())
        std::fprintf(stderr, "%s: error: gpasm failed\n", source.c_str());
    if (!keep) std::remove(asmpath.c_str());
    // A failed run may leave an image behind; it is removed so that no later step takes it for a
    // good one.
    if (failed) {
        std::remove((base + ".hex").c_str());
        std::remove((base + ".cod").c_str());
    }
    return !failed;
}

std::map<std::string, long> listingsymbols(const std::string& lstpath) {
    std::map<std::string, long> syms;
    std::string text;
    if (!readfile(lstpath, text)) return syms;
    // The search for the heading keeps code lines earlier in the listing from being read as
    // symbols.
    size_t at = text.find("SYMBOL TABLE");
    if (at == std::string::npos) return syms;
    std::istringstream in(text.substr(at));
    std::string l;
    while (std::getline(in, l)) {
        std::istringstream f(l);
        std::string name, value, extra;
        // Only lines of exactly two words are taken; a third word rules the line out, as a missing
        // second one does.
        if (!(f >> name >> value) || (f >> extra)) continue;
        // The value must be eight hexadecimal digits, so "0000000C" gives 12, while headings and
        // other text drop out. A name that comes twice keeps its last value.
        if (value.size() != 8 || value.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            continue;
        syms[name] = std::strtol(value.c_str(), nullptr, 16);
    }
    return syms;
}

}  // namespace zarvo
