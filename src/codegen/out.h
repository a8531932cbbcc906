// Output buffer fast paths: the writers of whole texts and lines, inline
// so that a constant text gets its length at compile time. Included at the
// end of zarvo.h.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "../zarvo.h"

namespace zarvo {

// The bytes for the output gather in obuf and go to ostream, the stream
// they are for, in large blocks. The writers below are inline so that a
// constant text gets its length at compile time and a whole line is one
// reservation and a few bounded copies. The buffer and its state are
// defined in gen.cpp, beside the primitives that own them.
constexpr size_t obufsize = size_t{1} << 16;
extern char obuf[obufsize];
extern size_t olen;                      // bytes held in obuf
extern FILE* ostream;
extern int outerrno;                     // errno of the first failed write to a
                                         // file (not the console); openout clears it
char* outmake(size_t n);                 // room for n <= obufsize bytes for output
void outlarge(const char* ptr, size_t n);  // a block of any size
char* outdigits(char* d, int number);    // decimal of an int: at most 11 bytes
constexpr size_t digitsmax = 11;

// Room for n bytes (n <= obufsize) at the end of the held ones.
[[gnu::always_inline]] inline char* outroom(size_t n) {
    if (ostream == output && obufsize - olen >= n) return obuf + olen;
    return outmake(n);
}
inline void outdone(const char* end) { olen = static_cast<size_t>(end - obuf); }
inline char* outcopy(char* d, const char* s, size_t n) {
    std::memcpy(d, s, n);
    return d + n;
}
[[gnu::always_inline]] inline void outtext(const char* ptr, size_t n) {
    if (n > obufsize) {
        outlarge(ptr, n);
        return;
    }
    outdone(outcopy(outroom(n), ptr, n));
}

// Constant texts, one after the other, in one step.
template <size_t... N>
inline void outlits(const char (&... s)[N]) {
    char* d = outroom(((N - 1) + ...));
    ((d = outcopy(d, s, N - 1)), ...);
    outdone(d);
}

// A constant text, a name and a constant text in one step.
template <size_t A, size_t B>
inline void nameline(const char (&a)[A], const char* name, const char (&b)[B]) {
    const size_t n = std::strlen(name);
    if (n > linesize) {
        outtext(a, A - 1);
        outtext(name, n);
        outtext(b, B - 1);
        return;
    }
    char* d = outroom(A - 1 + n + B - 1);
    d = outcopy(d, a, A - 1);
    d = outcopy(d, name, n);
    outdone(outcopy(d, b, B - 1));
}

// A constant text, the decimal of num and a constant text in one step.
template <size_t A, size_t B>
inline void numline(const char (&a)[A], int num, const char (&b)[B]) {
    char* d = outroom(A - 1 + digitsmax + B - 1);
    d = outcopy(d, a, A - 1);
    d = outdigits(d, num);
    outdone(outcopy(d, b, B - 1));
}

// Constant pieces joined into one constant text at compile time, so that a
// line made of dialect names is still written in one copy: join("\tmov ",
// dialect::primary, ", #").s is the array "\tmov _primary, #".
template <size_t N>
struct Joined {
    char s[N];
};
template <size_t... N>
consteval auto join(const char (&... parts)[N]) {
    Joined<((N - 1) + ...) + 1> j{};
    size_t k = 0;
    auto put = [&](const char* part, size_t n) {
        for (size_t i = 0; i < n; ++i) j.s[k++] = part[i];
    };
    (put(parts, N - 1), ...);
    j.s[k] = 0;
    return j;
}

int outbyte(int c);
inline int outstr(const char* ptr) {
    outtext(ptr, std::strlen(ptr));
    return 0;
}
void outflush();   // hands the bytes held for the output to their stream
inline void tab() { outlits("\t"); }
inline void nl() { outlits("\n"); }
inline int ot(const char* ptr) {
    tab();
    outstr(ptr);
    return 0;
}
// The tab, the text and the line end.
inline void ol(const char* ptr) {
    const size_t n = std::strlen(ptr);
    if (n + 2 > obufsize) {
        tab();
        outlarge(ptr, n);
        nl();
        return;
    }
    char* d = outroom(n + 2);
    *d++ = '\t';
    d = outcopy(d, ptr, n);
    *d++ = '\n';
    outdone(d);
}

}  // namespace zarvo
