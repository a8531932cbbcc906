// Source input: opening the source and output files, reading raw lines
// through the include stack, and the character routines of the scanner.
// The output is written under a temporary name beside its own and renamed
// into place once it is whole, so that no reader ever sees half of it.
#include "zarvo.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

// Cuts a name at its first newline.
void fixname(std::string& name) {
    auto nlpos = name.find('\n');
    if (nlpos != std::string::npos) name.erase(nlpos);
}

// Leaves the innermost include file; reading goes on in the file below it.
void popinclude() {
    FILE* done = input2;
    if (inclsp > 0) --inclsp;
    input2 = inclstk[inclsp];
    if (done) std::fclose(done);
}

// The input stream's buffer: large reads. The stream is closed before the
// next file opens, so the buffer is never shared. The output needs none:
// the output primitives hand it whole blocks.
char inbuf[1 << 16];

// Number of characters fgets stored in buf, ahead of the NUL it ends them
// with. The characters may hold NULs of their own: buf was filled with
// ones before the read, so the last NUL in it is the one fgets wrote.
int readlength(const char* buf, int size) {
    const int t = static_cast<int>(std::strlen(buf));
    // Nothing follows a line end: a NUL right after one is fgets' own.
    if (t > 0 && buf[t - 1] == '\n') return t;
    int k = size - 1;
    while (k > 0 && buf[k] != 0) --k;  // fgets wrote a NUL; k > 0 tells the optimiser so
    return k;
}

// Takes the UTF-8 byte-order mark (EF BB BF) from the start of a file.
// Bytes that only begin like one are part of the first line: the last one
// read goes back to the stream (one byte always can) and the ones before it
// are stored at the start of buf. Returns how many were stored.
int skipmark(FILE* unit, char* buf) {
    constexpr unsigned char mark[3] = {0xEF, 0xBB, 0xBF};
    for (int k = 0; k < 3; ++k) {
        const int c = getc_unlocked(unit);
        if (c == mark[k]) continue;
        if (c != EOF) std::ungetc(c, unit);
        for (int i = 0; i < k; ++i) buf[i] = static_cast<char>(mark[i]);
        return k;
    }
    return 0;
}

// Reads one physical line of `unit` into `line`. Returns the number of
// characters stored; `atend` tells whether the read hit the end of the file.
// A carriage return right before the line end is dropped; the character
// after the 149th of a physical line is dropped and the next read goes on
// with the one after it. The first line of a file (`first`) loses a
// byte-order mark in front of it, and is then read like any other.
int readline(FILE* unit, bool& atend, bool first) {
    constexpr int size = linesize + 1;  // one more than a line holds
    char buf[size];
    atend = false;
    std::memset(buf, 1, sizeof buf);
    const int held = first ? skipmark(unit, buf) : 0;
    if (std::fgets(buf + held, size - held, unit) == nullptr) {
        if (held == 0) {
            atend = true;
            line[0] = 0;
            return 0;
        }
        buf[held] = 0;  // the file ended inside what began like a mark
    }
    const int t = readlength(buf, size);
    int n = t;
    if (n > 0 && buf[n - 1] == '\n') {
        --n;
        if (n > 0 && buf[n - 1] == '\r') --n;
    } else if (t == linesize) {
        // A full read: the 150th character goes, and with a carriage
        // return the line end it may stand before.
        n = linemax;
        if (buf[linemax] == '\r') {
            const int d = getc_unlocked(unit);
            if (d == EOF)
                atend = true;
            else if (d != '\n')
                std::ungetc(d, unit);
        }
    } else {
        atend = true;
        if (n > 0 && buf[n - 1] == '\r') --n;
    }
    std::memcpy(line.data(), buf, static_cast<size_t>(n));
    line[n] = 0;
    return n;
}

// A NUL inside a line would end it for every scan that follows, and the
// rest of the line would be lost without a word: each one reads as a
// blank instead. Returns the position of the first, or -1.
int blanknuls(int n) {
    const void* hit = std::memchr(line.data(), 0, static_cast<size_t>(n));
    if (hit == nullptr) return -1;
    const int first = static_cast<int>(static_cast<const char*>(hit) - line.data());
    for (int k = first; k < n; ++k)
        if (line[k] == 0) line[k] = ' ';
    return first;
}

// The reason a file could not be used, on the error stream after the
// console's verdict.
void cannot(const char* what, int err) {
    std::fflush(stdout);
    std::fprintf(stderr, "zarvo: cannot %s %s: %s\n", what, fname.c_str(), std::strerror(err));
}

// The output under its temporary name. The signal handler reads the path,
// so it lives in a fixed array, and tempset tells that the file exists
// under it; both change only while the ending signals are held.
constexpr int pathmax = 4096;
char temppath[pathmax];
volatile std::sig_atomic_t tempset = 0;
bool intemp = false;   // the output goes to temppath (not in place)

constexpr std::array<int, 3> endsignals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, endsignals.size()> oldaction{};
std::array<bool, endsignals.size()> caught{};

// A compile ended by a signal leaves nothing beside the source.
void onendsignal(int sig) {
    if (tempset) unlink(temppath);
    _exit(128 + sig);
}

void holdsignals(sigset_t* old) {
    sigset_t set;
    sigemptyset(&set);
    for (int s : endsignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, old);
}

// The handler replaces the one in force while the output is written; a
// signal the caller ignores stays ignored.
void catchsignals() {
    struct sigaction sa{};
    sa.sa_handler = onendsignal;
    sigemptyset(&sa.sa_mask);
    for (size_t k = 0; k < endsignals.size(); ++k) {
        caught[k] = false;
        if (sigaction(endsignals[k], nullptr, &oldaction[k]) != 0 || oldaction[k].sa_handler == SIG_IGN)
            continue;
        caught[k] = sigaction(endsignals[k], &sa, nullptr) == 0;
    }
}

void releasesignals() {
    for (size_t k = 0; k < endsignals.size(); ++k)
        if (caught[k]) sigaction(endsignals[k], &oldaction[k], nullptr);
    caught.fill(false);
}

// Makes the file beside the output, with a template of `base` and six
// random letters; the mode is the one fopen would give a new file.
int maketemp(const std::string& base) {
    if (base.size() + 7 > sizeof temppath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(temppath, base.data(), base.size());
    std::memcpy(temppath + base.size(), "XXXXXX", 7);
    const int fd = mkstemp(temppath);
    if (fd < 0) return -1;
    tempset = 1;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return fd;
}

// Creates the output under a temporary name: x.s.XXXXXX, or zarvo.XXXXXX
// in the same folder when the longer name does not fit the file system.
FILE* opentemp() {
    sigset_t old;
    holdsignals(&old);
    catchsignals();
    int fd = maketemp(fname + ".");
    if (fd < 0 && errno == ENAMETOOLONG) {
        const auto slash = fname.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : fname.substr(0, slash + 1);
        fd = maketemp(dir + "zarvo.");
    }
    FILE* f = fd < 0 ? nullptr : fdopen(fd, "w");
    const int err = errno;
    if (!f) {
        if (fd >= 0) {
            close(fd);
            unlink(temppath);
        }
        tempset = 0;
        releasesignals();
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return f;
}

}  // namespace

int openin(const char* name) {
    fname = name;
    fixname(fname);
    if (!checkname(fname)) return 0;
    input = std::fopen(fname.c_str(), "r");
    if (!input) {
        const int err = errno;
        pl("Open failure\n");
        cannot("open", err);
        return 0;
    }
    std::setvbuf(input, inbuf, _IOFBF, sizeof inbuf);
    filestart = 1;
    kill();
    return 1;
}

// The output is unbuffered: the output primitives hand it whole blocks,
// and a failed write is seen (with its errno) at the block that failed.
// An existing output that is no regular file (a device, a pipe, a folder)
// is written in place: a rename would put a file where it stands. One the
// user may not write is refused, as opening it for writing would be.
int openout() {
    outfname(fname);
    outerrno = 0;
    struct stat st{};
    const bool exists = stat(fname.c_str(), &st) == 0;
    intemp = !exists || S_ISREG(st.st_mode);
    if (exists && intemp && faccessat(AT_FDCWD, fname.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        output = nullptr;   // errno tells why
    else
        output = intemp ? opentemp() : std::fopen(fname.c_str(), "w");
    if (!output) {
        const int err = errno;
        intemp = false;
        pl("Open failure");
        cannot("create", err);
        return 0;
    }
    std::setvbuf(output, nullptr, _IONBF, 0);
    kill();
    return 1;
}

// Closes the output and puts it in place. A write that failed anywhere
// counts the file as failed; then neither the temporary file nor an older
// output remains, since either would pass for this run's.
void closeout() {
    outflush();
    bool bad = std::ferror(output) != 0;
    if (std::fflush(output) != 0) {
        if (outerrno == 0) outerrno = errno;
        bad = true;
    }
    if (std::fclose(output) != 0) {
        if (outerrno == 0) outerrno = errno;
        bad = true;
    }
    output = nullptr;
    if (intemp) {
        sigset_t old;
        holdsignals(&old);
        if (!bad && std::rename(temppath, fname.c_str()) != 0) {
            outerrno = errno;
            bad = true;
        }
        if (bad) {
            unlink(temppath);
            unlink(fname.c_str());
        }
        tempset = 0;
        releasesignals();
        sigprocmask(SIG_SETMASK, &old, nullptr);
        intemp = false;
    }
    if (bad) {
        pl("Write failure");
        cannot("write", outerrno != 0 ? outerrno : EIO);
        errfile = 1;
    }
}

void outfname(std::string& name) {
    if (!name.empty()) name.back() = 's';
}

int checkname(const std::string& name) {
    auto n = name.size();
    return n >= 2 && name[n - 2] == '.' && name[n - 1] == 'c';
}

void kill() {
    lptr = 0;
    line[0] = 0;
}

// The end of a file is taken only when a read finds no character at the
// start of a line, so a last line without a newline is returned like any
// other: the main file's end of input is set, or an include file popped,
// by the read after it. An include file thus stays on the include stack
// while its last line is processed, and a nested #include there counts.
void finline() {
    for (;;) {
        if (inputeof) return;
        FILE* unit = input2 ? input2 : input;
        kill();
        if (!unit) {
            inputeof = 1;
            return;
        }
        bool atend = false;
        const int n = readline(unit, atend, filestart != 0);
        filestart = 0;
        ++linecnt;
        if (atend && n == 0) {
            if (input2)
                popinclude();
            else
                inputeof = 1;
        }
        const int nul = blanknuls(n);
        if (line[0]) {
            if (ctext && cmode) {
                comment();
                outstr(line.data());
                nl();
            }
            if (nul >= 0) {
                lptr = nul;
                error("NUL character in line");
            }
            lptr = 0;
            return;
        }
    }
}

int inchar() {
    if (ch() == 0) finline();
    if (inputeof) return 0;
    return gch();
}

int inbyte() {
    while (ch() == 0) {
        if (inputeof) return 0;
        preprocess();
    }
    return gch();
}

void pl(const char* text) {
    std::fputc('\n', stdout);
    std::fputs(text, stdout);
}

}  // namespace zarvo
