// Output primitives, label numbering, and the load/store/test selection
// rules that sit between the parser and the target operations.
#include "zarvo.h"

#include <cstring>

namespace zarvo {

// ---------------------------------------------------------------------------
// Character and line primitives. Everything written to the output passes
// through outbyte and outstr, which gather the bytes in one buffer of ours
// and hand it to the stream in large blocks. The buffer belongs to one
// stream at a time: a write for another stream (error reports go to the
// console for a moment) first hands over what the old one has.

namespace {

constexpr size_t obufsize = 1 << 16;
char obuf[obufsize];
size_t olen = 0;             // bytes held in obuf
FILE* ostream = nullptr;     // the stream they are for

// Writes the held bytes to their stream.
void drain() {
    if (olen != 0 && ostream != nullptr) std::fwrite(obuf, 1, olen, ostream);
    olen = 0;
}

// Makes the buffer serve the current output stream.
inline void otarget() {
    if (ostream != output) {
        drain();
        ostream = output;
    }
}

// One byte, known to be no NUL.
inline void putone(char c) {
    otarget();
    if (olen == obufsize) drain();
    obuf[olen++] = c;
}

// n bytes as one block.
void putblock(const char* ptr, size_t n) {
    otarget();
    if (n > obufsize - olen) {
        drain();
        if (n > obufsize) {
            if (ostream != nullptr) std::fwrite(ptr, 1, n, ostream);
            return;
        }
    }
    std::memcpy(obuf + olen, ptr, n);
    olen += n;
}

inline void putstr(const char* ptr) { putblock(ptr, std::strlen(ptr)); }

// Decimal form of a full int.
void outlong(int number) {
    char buf[16];
    int i = sizeof buf;
    buf[--i] = 0;
    auto mag = static_cast<unsigned>(number);
    if (number < 0) mag = 0u - mag;
    do {
        buf[--i] = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    if (number < 0) buf[--i] = '-';
    putblock(buf + i, sizeof buf - 1 - static_cast<size_t>(i));
}

}  // namespace

// Hands the held bytes over; the buffer then belongs to no stream, so
// that the stream may be closed or another one take its place.
void outflush() {
    drain();
    ostream = nullptr;
}

int outbyte(int c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return 0;
    putone(static_cast<char>(byte));
    return static_cast<int8_t>(byte);  // nonzero; negative from 128 up
}

int outstr(const char* ptr) {
    putstr(ptr);
    return 0;
}

void tab() { putone('\t'); }

void nl() { putone('\n'); }

int ot(const char* ptr) {
    putone('\t');
    putstr(ptr);
    return 0;
}

// The tab, the text and the line end in one step when they fit.
void ol(const char* ptr) {
    const size_t n = std::strlen(ptr);
    otarget();
    if (n + 2 > obufsize - olen) {
        putone('\t');
        putblock(ptr, n);
        putone('\n');
        return;
    }
    char* d = obuf + olen;
    d[0] = '\t';
    std::memcpy(d + 1, ptr, n);
    d[n + 1] = '\n';
    olen += n + 2;
}

// Decimal form of a 16-bit value: no leading zeros, at least one digit.
void outdec(int number) { outlong(wrap16(number)); }

void onum(int num) { outdec(num); }

// ---------------------------------------------------------------------------
// Labels. Label numbers are plain ints and are printed in full, so a file
// with more than 32767 labels never gets a negative one.

int getlabel() { return nxtlab++; }

void printlabel(int label) {
    olprfix();
    outlong(label);
}

void gnlabel(int nlab) {
    printlabel(nlab);
    col();
    nl();
}

void glabel(const char* lab) {
    prefix();
    outstr(lab);
    col();
    nl();
}

// ---------------------------------------------------------------------------
// Selection rules over an expression record.

// A variable reached by name is loaded directly; anything whose address is
// in _primary is loaded through it.
void rvalue(LValue* lval) {
    if (lval->sym != nullptr && lval->indirect_type == 0)
        getmem(lval->sym);
    else
        indirect(lval->indirect_type);
}

// Through an address the caller pushed, or into the named object.
void store(LValue* lval) {
    if (lval->indirect_type != 0)
        putstk(lval->indirect_type);
    else if (lval->sym != nullptr)
        putmem(lval->sym);
}

// The parenthesised condition of a statement, then its conditional jump.
void test(int label, int ft) {
    needbrack("(");
    expression(1);
    needbrack(")");
    testjump(label, ft);
}

}  // namespace zarvo
