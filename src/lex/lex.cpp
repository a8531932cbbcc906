// Scanning routines: every parser looks at the current line through these.
#include "zarvo.h"

namespace zarvo {

namespace {

// The part of blanks past the first character: fetches lines and skips
// the run of blanks. Kept out of line so that the common case, a current
// character that is no blank, costs a test at each caller.
[[gnu::noinline]] void skipblanks() {
    for (;;) {
        while (ch() == 0) {
            preprocess();
            if (inputeof) break;
        }
        if (ch() == ' ' || ch() == '\t')
            gch();
        else
            return;
    }
}

// Names are made of letters, digits and underscores; looked up by table
// because every scan of a name asks for each of its characters.
constexpr std::array<bool, 128> antable = [] {
    std::array<bool, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
    return t;
}();

}  // namespace

// Skips blanks and tabs, fetching preprocessed lines while the current one
// is used up; stops at the end of input with the current character 0.
void blanks() {
    const int c = ch();
    if (c != 0 && c != ' ' && c != '\t') return;
    skipblanks();
}

// Length of str2 if str1 begins with it, else 0 (also for an empty str2).
int streq(const char* str1, const char* str2) {
    int k = 0;
    for (; str2[k]; ++k)
        if (str1[k] != str2[k]) return 0;
    return k;
}

int sstreq(const char* str1) { return streq(line.data() + lptr, str1); }

// Number of characters of the common name if both strings hold the same
// name within their first len characters, else 0.
int astreq(const char* str1, const char* str2, int len) {
    if (!an(str1[0])) return 0;  // only names can match
    int k = 0;
    while (k < len) {
        if (str1[k] != str2[k] || str1[k] == 0 || str2[k] == 0) break;
        ++k;
    }
    if (an(str1[k]) || an(str2[k])) return 0;
    return k;
}

// Prefix test after blanks, no word boundary.
int match(const char* lit) {
    blanks();
    // Most tests fail on the first character.
    if (line[lptr] != lit[0]) return 0;
    int k = streq(line.data() + lptr, lit);
    if (!k) return 0;
    lptr += k;
    return 1;
}

// Keyword test after blanks: the whole name must be lit.
int amatch(const char* lit, int len) {
    blanks();
    if (line[lptr] != lit[0]) return 0;
    int k = astreq(line.data() + lptr, lit, len);
    if (!k) return 0;
    lptr += k;
    return 1;
}

int alpha(int c) {
    c &= 127;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int numeric(int c) {
    c &= 127;
    return c >= '0' && c <= '9';
}

int an(int c) { return antable[c & 127]; }

void ns() {
    if (!match(";")) error("missing semicolon");
}

// The expected text also goes into the output as a comment line.
void needbrack(const char* str) {
    if (match(str)) return;
    error("missing bracket");
    comment();
    outstr(str);
    nl();
}

int endst() {
    blanks();
    return streq(line.data() + lptr, ";") || ch() == 0;
}

// Skips a name or number as a whole, or a run of other characters up to
// the next name, number or line end.
void junk() {
    if (an(inbyte())) {
        while (an(ch())) gch();
    } else {
        while (!an(ch()) && ch() != 0) gch();
    }
    blanks();
}

}  // namespace zarvo
