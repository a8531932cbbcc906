// Output primitives, label numbering, and the load/store/test selection
// rules that sit between the parser and the target operations.
#include "zarvo.h"

#include <cerrno>

namespace zarvo {

// ---------------------------------------------------------------------------
// Character and line primitives. Everything written to the output passes
// through outbyte and outstr, which gather the bytes in one buffer of ours
// and hand it to the stream in large blocks. The buffer belongs to one
// stream at a time: a write for another stream (error reports go to the
// console for a moment) first hands over what the old one has.

char obuf[obufsize];
size_t olen = 0;
FILE* ostream = nullptr;
int outerrno = 0;

namespace {

// Writes n bytes to the stream; the first failure on a file keeps its
// reason. The console's own failures are judged when the run ends.
void put(const char* ptr, size_t n) {
    if (std::fwrite(ptr, 1, n, ostream) != n && ostream != stdout && outerrno == 0)
        outerrno = errno != 0 ? errno : EIO;
}

// Writes the held bytes to their stream.
void drain() {
    if (olen != 0 && ostream != nullptr) put(obuf, olen);
    olen = 0;
}

// Decimal form of a full int.
void outlong(int number) { outdone(outdigits(outroom(digitsmax), number)); }

}  // namespace

// Makes the buffer serve the current output stream with n bytes free.
char* outmake(size_t n) {
    if (ostream != output) {
        drain();
        ostream = output;
    }
    if (obufsize - olen < n) drain();
    return obuf + olen;
}

void outlarge(const char* ptr, size_t n) {
    if (n <= obufsize) {
        outtext(ptr, n);
        return;
    }
    outmake(0);
    drain();
    if (ostream != nullptr) put(ptr, n);
}

// Two digits per step from a table of "00".."99": one division per pair.
constexpr std::array<char, 200> digitpairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[2 * k] = static_cast<char>('0' + k / 10);
        t[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

constexpr std::array<unsigned, 10> powers10 = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The digits go straight to their place, last pair first: a scratch copy
// would be read back in wider pieces than it was written in, which stalls.
char* outdigits(char* d, int number) {
    auto mag = static_cast<unsigned>(number);
    if (number < 0) {
        mag = 0u - mag;
        *d++ = '-';
    }
    int n = 1;
    while (n < 10 && mag >= powers10[n]) ++n;
    char* end = d + n;
    char* p = end;
    while (mag >= 100) {
        const unsigned pair = 2 * (mag % 100);
        mag /= 100;
        *--p = digitpairs[pair + 1];
        *--p = digitpairs[pair];
    }
    if (mag >= 10) {
        *--p = digitpairs[2 * mag + 1];
        *--p = digitpairs[2 * mag];
    } else {
        *--p = static_cast<char>('0' + mag);
    }
    return end;
}

// Hands the held bytes over; the buffer then belongs to no stream, so
// that the stream may be closed or another one take its place.
void outflush() {
    drain();
    ostream = nullptr;
}

int outbyte(int c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return 0;
    *outroom(1) = static_cast<char>(byte);
    ++olen;
    return static_cast<int8_t>(byte);  // nonzero; negative from 128 up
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

// The label form of olprfix and col, in one step.
void gnlabel(int nlab) { numline("_", nlab, "_\n"); }

// Nothing in the compiler calls it; kept as part of the label set (the
// unit tests hold its output).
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
