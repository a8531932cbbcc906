// Scanner fast paths: the character routines and the blank, prefix and
// keyword tests, read on every step of every scan. Inline so that each
// caller has them in place; included at the end of zarvo.h.
#pragma once

#include <array>
#include <cstdint>

#include "../zarvo.h"

namespace zarvo {

// The current and the next character, without the high bit; gch takes the
// current one. At the end of the line all three give 0.
[[gnu::always_inline]] inline int ch() { return line[lptr] & 127; }

[[gnu::always_inline]] inline int nch() {
    if (ch() == 0) return 0;
    return line[lptr + 1] & 127;
}

[[gnu::always_inline]] inline int gch() {
    if (ch() == 0) return 0;
    return line[lptr++] & 127;
}

// Raw bytes that read as a blank, a tab or the end of the line (the high
// bit is not part of a character): one load tells blanks whether to act.
inline constexpr std::array<uint8_t, 256> blankorend = [] {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const int c = b & 127;
        t[b] = c == 0 || c == ' ' || c == '\t';
    }
    return t;
}();

// Skips blanks and tabs, fetching preprocessed lines while the current one
// is used up; stops at the end of input with the current character 0. The
// common case, a current character that is no blank, costs one test inline;
// blanksrest (src/lex/lex.cpp) does the rest.
[[gnu::always_inline]] inline void blanks() {
    if (!blankorend[static_cast<unsigned char>(line[lptr])]) return;
    blanksrest();
}

// Prefix test after blanks, no word boundary. Always inline: nearly every
// call fails on the first character, and with the literal known at the
// call the test folds to a few compares.
[[gnu::always_inline]] inline int match(const char* lit) {
    blanks();
    const char* p = line.data() + lptr;
    if (p[0] != lit[0] || lit[0] == 0) return 0;
    int k = 1;
    for (; lit[k]; ++k)
        if (p[k] != lit[k]) return 0;
    lptr += k;
    return 1;
}

// Keyword test after blanks: the whole name must be lit. Inline for the
// same reason as match: the first character tells most calls apart.
[[gnu::always_inline]] inline int amatch(const char* lit, int len) {
    blanks();
    if (line[lptr] != lit[0]) return 0;
    const int k = astreq(line.data() + lptr, lit, len);
    if (!k) return 0;
    lptr += k;
    return 1;
}

}  // namespace zarvo
