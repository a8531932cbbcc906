// Output primitives, label numbering, and the load/store/test selection
// rules that sit between the parser and the target operations.
#include "zarvo.h"

#include <cstring>

namespace zarvo {

// ---------------------------------------------------------------------------
// Character and line primitives. Everything written to the output passes
// through outbyte, so it stays a bare putc; the unlocked form skips the
// stream lock on every byte (the compiler runs in one thread).

int outbyte(int c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return 0;
    putc_unlocked(byte, output);
    return static_cast<int8_t>(byte);  // nonzero; negative from 128 up
}

// The same bytes outbyte would write one by one, as one block. When the
// stream's buffer has room they are copied straight into it, the way
// putc_unlocked stores a byte; a line-buffered stream (the console) never
// offers room this way, so its lines still go out as they end.
int outstr(const char* ptr) {
    const size_t n = std::strlen(ptr);
    if (n == 0) return 0;
#ifdef __GLIBC__
    if (static_cast<size_t>(output->_IO_write_end - output->_IO_write_ptr) >= n) {
        std::memcpy(output->_IO_write_ptr, ptr, n);
        output->_IO_write_ptr += n;
        return 0;
    }
#endif
    fwrite_unlocked(ptr, 1, n, output);
    return 0;
}

void tab() { outbyte('\t'); }

void nl() { outbyte('\n'); }

int ot(const char* ptr) {
    tab();
    outstr(ptr);
    return 0;
}

void ol(const char* ptr) {
    ot(ptr);
    nl();
}

// Decimal form of a 16-bit value: no leading zeros, at least one digit.
void outdec(int number) {
    int n = wrap16(number);
    if (n == -32768) {
        outstr("-32768");
        return;
    }
    if (n < 0) {
        outbyte('-');
        n = -n;
    }
    bool written = false;
    for (int div = 10000; div >= 1; div /= 10) {
        const int digit = n / div;
        if (digit != 0 || written || div == 1) {
            outbyte('0' + digit);
            written = true;
        }
        n %= div;
    }
}

void onum(int num) { outdec(num); }

// ---------------------------------------------------------------------------
// Labels. Label numbers are plain ints and are printed in full, so a file
// with more than 32767 labels never gets a negative one.

int getlabel() { return nxtlab++; }

namespace {

// Decimal form of a full int.
void outlong(int number) {
    char buf[16];
    int i = 0;
    auto mag = static_cast<unsigned>(number);
    if (number < 0) mag = 0u - mag;
    do {
        buf[i++] = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    if (number < 0) outbyte('-');
    while (i > 0) outbyte(buf[--i]);
}

}  // namespace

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
