// Scanning routines: every parser looks at the current line through these.
#include "zarvo.h"

namespace zarvo {

namespace {

// Names are made of letters, digits and underscores; looked up by table
// because every scan of a name asks for each of its characters.
constexpr std::array<bool, 128> antable = [] {
    std::array<bool, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
    return t;
}();

}  // namespace

// The part of blanks past the first character: fetches lines and skips
// the run of blanks.
void blanksrest() {
    for (;;) {
        while ((line[lptr] & 127) == 0) {
            preprocess();
            if (inputeof) break;
        }
        // The run of blanks, read through a local index: the line does not
        // change under it.
        int k = lptr;
        int c;
        while ((c = line[k] & 127) == ' ' || c == '\t') ++k;
        lptr = k;
        if (c != 0 || inputeof) return;
    }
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

// For the routines that skip text after a nesting overflow (the recovery
// is described at nestin, src/expr/expr.cpp): passes over
// blanks, whole string and character constants and any other character,
// and stops before a bracket or a ";" (returned, not taken), or at the end
// of input (0). A byte above 7 bits is plain text even where ch() reads it
// as a bracket: match never takes it for one, so stopping there would make
// the caller meet it again for ever.
int skiptostop() {
    for (;;) {
        blanks();
        const int c = ch();
        if (c == 0) return 0;
        const bool plain = static_cast<unsigned char>(line[lptr]) > 128;
        if (!plain && (c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}' || c == ';'))
            return c;
        gch();
        if (!plain && (c == '"' || c == '\'')) {
            while (ch() != 0 && ch() != c) {
                if (ch() == '\\' && nch() != 0) gch();
                gch();
            }
            if (ch() == c) gch();
        }
    }
}

}  // namespace zarvo
