// Line preprocessing, conditional compilation, the macro table, #include
// and #asm.
#include "zarvo.h"

#include <cstring>

namespace zarvo {

namespace {

// Index of the first character of the line that is no blank or tab (its
// end when there is none). A line holding nothing but blanks is no
// directive; testing it with match would make blanks fetch the next line
// from inside the directive reader.
int firstnonblank() {
    int k = 0;
    for (; k < linemax; ++k) {
        const int c = line[k] & 127;
        if (c != ' ' && c != '\t') break;
    }
    return k;
}

// Copies a string or character constant delimited by `delim` untouched,
// closing it in the rewritten line even when the source line does not.
void keepquoted(int delim, const char* msg) {
    keepch(gch());
    while (ch() != delim) {
        if (ch() == 0) {
            error(msg);
            break;
        }
        if (ch() == '\\') keepch(gch());
        if (ch() != 0) keepch(gch());
    }
    gch();
    keepch(delim);
}

// Skips a comment, which may run over several raw lines, acting on the
// listing switches ($C, $-C) found inside it. Nothing is kept.
void skipcomment() {
    // The opening "/*" is on the current line: take it even at the end of
    // input, where inchar takes nothing, or the comment would be met again.
    gch();
    gch();
    for (;;) {
        if (ch() == '*' && nch() == '/') break;
        if (ch() == '$') {
            gch();
            int on = 1;
            if (ch() == '-') {
                on = 0;
                gch();
            }
            if (alpha(ch())) toggle(gch(), on);
            continue;
        }
        if (ch() == 0)
            finline();
        else
            inchar();
        if (inputeof) break;
    }
    inchar();
    inchar();
}

int skipstr(int k);

// A filter in front of the macro table: the pair of first and second
// characters of each name in it (the second is 0 for a one-character name)
// and the pair of its first character and length. findmac can only find a
// name that passes both, so most names skip the table walk. Names hold
// 7-bit characters, so each set is a bitmap indexed by c & 127.
struct MacHeads {
    uint64_t pairs[128 * 128 / 64];
    uint64_t lengths[128 * 16 / 64];
};
static_assert(namemax < 16);

unsigned pairkey(char c0, char c1) {
    return (static_cast<unsigned char>(c0) & 127u) << 7 | (static_cast<unsigned char>(c1) & 127u);
}
unsigned lengthkey(char c0, int len) {
    return (static_cast<unsigned char>(c0) & 127u) << 4 | static_cast<unsigned>(len);
}
void addkey(uint64_t* set, unsigned k) { set[k >> 6] |= uint64_t{1} << (k & 63); }
bool haskey(const uint64_t* set, unsigned k) { return (set[k >> 6] >> (k & 63)) & 1; }

// The sets of the table as it was when they were last gathered, kept with
// a copy of the table's bytes: one comparison tells they still hold.
MacHeads heads;
std::array<char, macqsize> lastmacq;
int lastmacptr = -1;

// Brings the sets up to date with the table; once per line that holds a
// name (`ready` is the line's own flag).
[[gnu::noinline]] void gatherheads() {
    const auto used = static_cast<size_t>(macptr);
    if (lastmacptr == macptr && std::memcmp(lastmacq.data(), macq.data(), used) == 0) return;
    heads = MacHeads{};
    for (int k = 0; k < macptr; k = skipstr(skipstr(k))) {
        const int len = skipstr(k) - k - 1;
        if (len == 0 || len > namemax) continue;   // no name can match it
        addkey(heads.pairs, pairkey(macq[k], len > 1 ? macq[k + 1] : 0));
        addkey(heads.lengths, lengthkey(macq[k], len));
    }
    std::memcpy(lastmacq.data(), macq.data(), used);
    lastmacptr = macptr;
}

// The name of len characters (1..namemax) starting with c0 and c1 may be
// a macro; c1 is 0 for a one-character name.
inline bool maybemac(bool& ready, char c0, char c1, int len) {
    if (!ready) {
        gatherheads();
        ready = true;
    }
    return haskey(heads.pairs, pairkey(c0, c1)) && haskey(heads.lengths, lengthkey(c0, len));
}

// keepch for n characters, with the position held in a local.
void keepn(const char* s, int n) {
    int m = mptr;
    for (int i = 0; i < n; ++i) {
        mline[m] = s[i];
        if (m < mpmax) ++m;
    }
    mptr = m;
}

// Takes a run of letters, digits and underscores, keeping its first namemax
// characters; appends the macro value for it, or the cut run. Returns 1 when
// a macro was replaced.
int keepname(bool& ready) {
    char sname[namesize];
    int k = takename(sname);
    int mp = maybemac(ready, sname[0], sname[1], k) ? findmac(sname) : 0;
    if (mp == 0) {
        keepn(sname, k);
        return 0;
    }
    int n = 0;
    while (mp + n < macqsize && macq[mp + n]) ++n;
    keepn(&macq[mp], n);
    return 1;
}

// Index just past the NUL of the string starting at k in the macro table.
int skipstr(int k) {
    while (k < macqsize && macq[k]) ++k;
    return k + 1;
}

// Characters left on the line from the current position, as gch reads them.
int restlen() {
    int n = 0;
    while (lptr + n < linesize && (line[lptr + n] & 127)) ++n;
    return n;
}

// What quickline does with a byte, looked up once per character.
enum QClass : uint8_t { q_other, q_end, q_blank, q_quote, q_slash, q_name, q_high };
constexpr std::array<uint8_t, 256> qclass = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (c >= 128) t[c] = q_high;
        else if (c == 0) t[c] = q_end;
        else if (c == ' ' || c == '\t') t[c] = q_blank;
        else if (c == '"' || c == '\'') t[c] = q_quote;
        else if (c == '/') t[c] = q_slash;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9'))
            t[c] = q_name;
    }
    return t;
}();

// Rewrites the common line in one pass: one without a comment, a macro
// name, a name longer than namemax characters, a byte above 7 bits or an
// open quote, and short enough to be kept whole. For such a line the
// rewriting only turns each run of blanks into one blank. Any other line is
// left untouched (false) for the full rewriting, which reports its faults.
bool quickline(bool& ready) {
    const char* s = line.data();
    char* d = mline.data();
    int r = 0;
    int w = 0;
    for (;;) {
        // A blank run, then whatever follows it, in one turn: the common
        // classes are tested in the order they follow each other.
        if (qclass[static_cast<unsigned char>(s[r])] == q_blank) {
            d[w++] = ' ';
            do ++r;
            while (s[r] == ' ' || s[r] == '\t');
        }
        const auto c = static_cast<unsigned char>(s[r]);
        const uint8_t cls = qclass[c];
        if (cls == q_name) {
            const int start = r;
            do d[w++] = s[r++];
            while (qclass[static_cast<unsigned char>(s[r])] == q_name);
            const int n = r - start;
            if (n > namemax) return false;
            if (maybemac(ready, s[start], n > 1 ? s[start + 1] : 0, n)) {
                char sname[namesize];
                std::memcpy(sname, s + start, static_cast<size_t>(n));
                sname[n] = 0;
                if (findmac(sname) != 0) return false;
            }
        } else if (cls == q_other) {
            d[w++] = s[r++];
        } else if (cls == q_end) {
            break;
        } else if (cls == q_quote) {
            // Kept as it stands; a backslash takes the character after it.
            d[w++] = s[r++];
            for (;;) {
                auto q = static_cast<unsigned char>(s[r]);
                if (q == c) break;
                if (q == 0 || q >= 128) return false;
                if (q == '\\') {
                    d[w++] = s[r++];
                    q = static_cast<unsigned char>(s[r]);
                    if (q == 0 || q >= 128) return false;
                }
                d[w++] = s[r++];
            }
            d[w++] = s[r++];
        } else if (cls == q_slash) {
            if ((s[r + 1] & 127) == '*') return false;
            d[w++] = s[r++];
        } else {
            return false;   // a byte above 7 bits
        }
    }
    // The full rewriting reports a line that reaches mpmax with its NUL.
    if (w + 1 >= mpmax) return false;
    d[w] = 0;
    std::memcpy(line.data(), d, static_cast<size_t>(w) + 1);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Line supply

void preprocess() {
    if (ifline()) return;
    // A macro that expands to itself would make the passes endless.
    for (int pass = 1; cpp(); ++pass) {
        if (pass >= maxpasses) {
            error("macro expansion too deep");
            break;
        }
    }
}

int ifline() {
    for (;;) {
        finline();
        if (inputeof) return 1;
        // Past the leading blanks, as the directive tests' blanks would
        // skip them; a line whose first character is no "#" is none.
        const int first = firstnonblank();
        if ((line[first] & 127) != 0 && line[first] != '#') {
            lptr = first;
        } else if ((line[first] & 127) != 0) {
            if (match("#ifdef")) {
                doifdef(1);
                continue;
            }
            if (match("#ifndef")) {
                doifdef(0);
                continue;
            }
            if (match("#else")) {
                if (iflevel == 0)
                    noiferr();
                else if (skiplevel == iflevel)
                    skiplevel = 0;
                else if (skiplevel == 0)
                    skiplevel = iflevel;
                continue;
            }
            if (match("#endif")) {
                if (iflevel == 0) {
                    noiferr();
                } else {
                    if (skiplevel == iflevel) skiplevel = 0;
                    --iflevel;
                }
                continue;
            }
        }
        if (skiplevel == 0) return 0;
    }
}

void doifdef(int ifdef) {
    blanks();
    ++iflevel;
    if (skiplevel) return;
    char sname[namesize];
    int defined = symname(sname) && findmac(sname) != 0;
    if (defined != ifdef) skiplevel = iflevel;
}

void noiferr() { error("no matching #if..."); }

int cpp() {
    if (cmode == 0 || (line[0] & 127) == '#') return 0;
    bool ready = false;   // the macro filter checked for this line
    if (quickline(ready)) {
        mptr = lptr = 0;
        return 0;
    }
    lptr = mptr = 0;
    int replaced = 0;
    for (;;) {
        int c = line[lptr] & 127;
        if (c == 0) break;
        if (c == ' ' || c == '\t') {
            keepch(' ');
            int k = lptr + 1;
            while ((c = line[k] & 127) == ' ' || c == '\t') ++k;
            lptr = k;
        } else if (c == '"') {
            keepquoted('"', "missing quote");
        } else if (c == '\'') {
            keepquoted('\'', "missing apostrophe");
        } else if (c == '/' && nch() == '*') {
            skipcomment();
        } else if (an(c)) {
            if (keepname(ready)) replaced = 1;
        } else {
            keepch(c);
            ++lptr;
        }
    }
    keepch(0);
    if (mptr >= mpmax) error("line too long");
    for (int k = 0; k < linesize; ++k) {
        line[k] = mline[k];
        if (mline[k] == 0) break;
    }
    mptr = lptr = 0;
    return replaced;
}

// Past the last position, characters overwrite it: the line is cut there.
int keepch(int c) {
    mline[mptr] = static_cast<char>(c);
    if (mptr < mpmax) ++mptr;
    return c;
}

void toggle(int name, int onoff) {
    if (name == 'C') ctext = onoff;
}

// ---------------------------------------------------------------------------
// Macro table: entries of a name and a value, each ending in NUL.

int putmac(int c) {
    macq[macptr] = static_cast<char>(c);
    if (macptr < macmax) ++macptr;
    return c;
}

// Returns the index of the value of the macro `sname`, or 0.
int findmac(const char* sname) {
    int k = 0;
    // Only an entry that starts with the same character can match: the
    // first test saves the full comparison for nearly every entry.
    while (k < macptr) {
        if (macq[k] == sname[0] && astreq(sname, &macq[k], namemax)) return skipstr(k);
        k = skipstr(skipstr(k));
    }
    return 0;
}

// The name is overwritten with "%", which no name can match; the entry
// stays in place.
void delmac(int mp) {
    for (int k = mp - 2; k >= 0 && macq[k]; --k) macq[k] = '%';
}

void addmac() {
    char sname[namesize];
    if (!symname(sname)) {
        illname();
        kill();
        return;
    }
    int old = findmac(sname);
    if (old) error("Duplicate define");
    while (ch() == ' ' || ch() == '\t') gch();
    // A definition that would not fit whole is dropped, so that every entry
    // lies complete inside the table; an old definition then stays.
    int need = static_cast<int>(std::strlen(sname)) + 1 + restlen() + 1;
    if (macptr + need > macmax) {
        while (gch()) {
        }
        error("macro table full");
        kill();
        return;
    }
    if (old) delmac(old);
    for (int k = 0; sname[k]; ++k) putmac(sname[k]);
    putmac(0);
    while (putmac(gch())) {
    }
    if (macptr >= macmax) error("macro table full");
}

void defmac(const char* s) {
    kill();
    int k = 0;
    for (; k < linemax && s[k]; ++k) line[k] = s[k];
    line[k] = 0;
    addmac();
}

void dodefine() { addmac(); }

void doundef() {
    char sname[namesize];
    if (!symname(sname)) {
        illname();
    } else if (int mp = findmac(sname)) {
        delmac(mp);
    }
    kill();
}

// ---------------------------------------------------------------------------
// #include and #asm

void doinclude() {
    blanks();
    if (FILE* fp = fixiname()) {
        if (inclsp < maxincl) {
            inclstk[inclsp++] = input2;
            input2 = fp;
            filestart = 1;
        } else {
            std::fclose(fp);
            error("too many nested includes");
        }
    } else {
        error("Could not open include file");
    }
    kill();
}

// The name is the rest of the line between the opening delimiter and the
// line's last character, which must be the matching closing one.
FILE* fixiname() {
    int open = gch();
    if (open != '"' && open != '<') return nullptr;
    char name[linesize];
    int n = 0;
    while (ch() && n < linemax) name[n++] = static_cast<char>(gch());
    name[n] = 0;
    int close = open == '"' ? '"' : '>';
    if (n == 0 || name[n - 1] != close) {
        error("incorrect delimiter");
        return nullptr;
    }
    name[--n] = 0;
    if (n == 0) return nullptr;  // no file has an empty name
    if (open == '"') {
        if (FILE* fp = std::fopen(name, "r")) return fp;
    }
    char path[linesize + 16];
    int len = std::snprintf(path, sizeof path, "%s%s", inclib(), name);
    if (len < 0 || len >= static_cast<int>(sizeof path)) return nullptr;
    return std::fopen(path, "r");
}

// Copies raw lines into the output up to a line beginning with #endasm.
void doasm() {
    cmode = 0;
    for (;;) {
        finline();
        if (match("#endasm")) break;
        if (inputeof) break;
        outstr(line.data());
        nl();
    }
    kill();
    cmode = 1;
}

}  // namespace zarvo
