// Source input: opening the source and output files, reading raw lines
// through the include stack, and the character routines of the scanner.
#include "zarvo.h"

#include <cstring>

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

// Reads one physical line of `unit` into `line`. Returns the number of
// characters stored; `atend` tells whether the read hit the end of the file.
// A carriage return right before the line end is dropped; the character
// after the 149th of a physical line is dropped and the next read goes on
// with the one after it.
int readline(FILE* unit, bool& atend) {
    constexpr int size = linesize + 1;  // one more than a line holds
    char buf[size];
    atend = false;
    std::memset(buf, 1, sizeof buf);
    if (std::fgets(buf, size, unit) == nullptr) {
        atend = true;
        line[0] = 0;
        return 0;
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

}  // namespace

int openin(const char* name) {
    fname = name;
    fixname(fname);
    if (!checkname(fname)) return 0;
    input = std::fopen(fname.c_str(), "r");
    if (!input) {
        pl("Open failure\n");
        return 0;
    }
    std::setvbuf(input, inbuf, _IOFBF, sizeof inbuf);
    kill();
    return 1;
}

int openout() {
    outfname(fname);
    output = std::fopen(fname.c_str(), "w");
    if (!output) {
        pl("Open failure");
        return 0;
    }
    std::setvbuf(output, nullptr, _IONBF, 0);
    kill();
    return 1;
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
        int n = readline(unit, atend);
        ++linecnt;
        if (atend && n == 0) {
            if (input2)
                popinclude();
            else
                inputeof = 1;
        }
        if (line[0]) {
            if (ctext && cmode) {
                comment();
                outstr(line.data());
                nl();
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
