// The records' names and operands: the table of interned names, and the
// classification of a record's operands when it is made.
#include "pic.h"

#include <cctype>
#include <cstdio>
#include <deque>
#include <unordered_map>

namespace zarvo::tools {

namespace {

// Gives each name text one small number and turns an instruction's operand text into fields that
// can be compared as numbers. Ins::classify() cuts args at the first comma, interns the register,
// target or global it finds and stores the literal, offset and destination; Ins::mentions() then
// answers from those fields and rereads the text only where they are not enough. Both rest on one
// process-wide table that grows and never drops a name, so a number stays valid once given. The
// keys of bytext are views into the texts held in info, so those texts must neither move nor
// change.
struct Table {
    std::deque<SymInfo> info;   // by number; a deque keeps the texts in place
    std::unordered_map<std::string_view, Sym> bytext;

    // The caller must have looked the name up first: a second add of one text would give it a new
    // number that bytext does not hold.
    Sym add(std::string_view name) {
        SymInfo s;
        s.text = std::string(name);
        s.global = isglobal(s.text);
        s.function = isfunction(s.text);
        s.genlabel = isgenlabel(s.text);
        s.rt = routine(s.text);
        info.push_back(std::move(s));
        Sym n = static_cast<Sym>(info.size() - 1);
        // The key views the stored text, not `name`, whose characters may be gone after the call.
        bytext.emplace(info.back().text, n);
        return n;
    }
    Table() {
        // Takes number 0, so that a lookup result of 0 can mean no name.
        info.emplace_back();   // sym::none
#define ZARVO_SYM_ADD(id, text) add(text);
        // The same list makes the enum in pic.h, so the n-th add here gets the n-th enum value. It
        // calls add() directly, since intern() would enter table() again while its static is still
        // being built.
        ZARVO_SYMS(ZARVO_SYM_ADD)
#undef ZARVO_SYM_ADD
    }
};

Table& table() {
    static Table t;
    return t;
}

// Two hexadecimal digits after "0x".
bool hexbyte(std::string_view t, int& v) {
    auto digit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                           : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
    };
    if (t.size() != 4 || t[0] != '0' || t[1] != 'x' || !std::isxdigit(static_cast<unsigned char>(t[2])) ||
        !std::isxdigit(static_cast<unsigned char>(t[3])))
        return false;
    // v is written on success only: "0x1F" gives 1 * 16 + 15 = 31.
    v = digit(t[2]) * 16 + digit(t[3]);
    return true;
}

// N of "g_+N": at most three digits; -1 for anything else.
int byteoffset(std::string_view n) {
    if (n.empty() || n.size() >= 4) return -1;
    int v = 0;
    for (char c : n) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A whole decimal number, as @frame, @ldf and @stf write their offsets.
int number(std::string_view n) {
    bool neg = !n.empty() && n[0] == '-';
    int v = 0;
    // neg counts as 0 or 1 here and so skips the sign: "-12" gives -12. An empty text or one with
    // a non-digit gives 0.
    for (char c : n.substr(neg)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        v = v * 10 + (c - '0');
    }
    return neg ? -v : v;
}

}  // namespace

Sym intern(std::string_view name) {
    Table& t = table();
    if (auto it = t.bytext.find(name); it != t.bytext.end()) return it->second;
    return t.add(name);
}

// Leaves the table as it is, so asking about a name does not add it.
Sym findsym(std::string_view name) {
    Table& t = table();
    auto it = t.bytext.find(name);
    return it == t.bytext.end() ? sym::none : it->second;
}

// s must come from intern(), findsym() or the enum. The reference outlives later interning,
// because a deque keeps its elements in place as it grows at the end.
const SymInfo& syminfo(Sym s) { return table().info[s]; }

Lit literal(std::string_view s) {
    Lit l;
    if (hexbyte(s, l.n)) l.k = 'c';
    else if (s.size() == 17 && s.substr(0, 7) == "(0x100-" && s.substr(11) == ")&0xFF" &&
             hexbyte(s.substr(7, 4), l.n)) {
        // "(0x100-0x05)&0xFF" gives 251; the mask matters for 0x00, where 0x100 becomes 0.
        l.n = (0x100 - l.n) & 0xFF;
        l.k = 'c';
    } else if (s.size() > 5 && s.substr(0, 4) == "LOW(" && s.back() == ')') {
        // LOW(name) or LOW(name+N): the address of a byte of a global.
        std::string_view in = s.substr(4, s.size() - 5);
        size_t plus = in.find('+');
        std::string_view name = in.substr(0, plus);
        int n = plus == std::string_view::npos ? 0 : byteoffset(in.substr(plus + 1));
        if (n >= 0 && isglobal(std::string(name))) {
            l.g = intern(name);
            l.n = n;
            l.k = 'a';
        }
    }
    return l;
}

std::string hexlit(int v) {
    char buf[8];
    // The mask keeps two digits for a value out of byte range: -1 gives "0xFF".
    std::snprintf(buf, sizeof buf, "0x%02X", v & 0xFF);
    return buf;
}

void Ins::classify() {
    // Clears what an earlier call left, since setop() classifies the same record again.
    rk = Reg::none;
    dk = Dest::none;
    sym = sym::none;
    off = 0;
    lit = Lit{};
    jx = Exit::none;
    morenames = false;
    rt = nullptr;
    if (kind == Kind::label) {
        sym = intern(op);
        return;
    }
    // Directives and native lines stop here with blank fields.
    if (code == Op::none) return;
    std::string_view a = args;
    size_t comma = a.find(',');
    std::string_view f = a.substr(0, comma);
    std::string_view d = comma == std::string_view::npos ? "" : a.substr(comma + 1);
    const Form form = info(code).form;
    if (form == Form::k) {
        lit = literal(a);
        sym = lit.g ? lit.g : isident(std::string(a)) ? intern(a) : sym::none;   // LOW(g_), a bare name
    } else if (form == Form::label) {
        sym = intern(a);
        rt = syminfo(sym).rt;
        if (sym == sym::leave) jx = Exit::ret;
        else if (sym == sym::fault || a.substr(0, 6) == "__t_cf") jx = Exit::trap;
    } else if (!f.empty()) {
        size_t plus = f.find('+');
        sym = intern(f.substr(0, plus));
        off = plus == std::string_view::npos ? 0 : byteoffset(f.substr(plus + 1));
    }
    // An instruction without operands gets Reg::other, not none.
    rk = form == Form::k || form == Form::label ? Reg::none : f.empty() ? Reg::other : regof(sym);
    // Replaces the offset found above: in "R,k" the number follows the comma, where byteoffset()
    // did not look.
    if (has(code, pseudo) && !d.empty()) off = number(d);             // @frame R,k
    else if (has(code, pseudo) && form != Form::f && !a.empty()) off = number(a);  // @ldf k
    if (d.empty()) dk = Dest::none;
    else if (d == "W") dk = Dest::w;
    else if (d == "F") dk = Dest::f;
    else if (d == "Z") dk = Dest::z;
    else if (d == "C") dk = Dest::c;
    else if (d == "RP0") dk = Dest::rp0;
    else if (d == "RP1") dk = Dest::rp1;
    else dk = Dest::other;
    // Any other name in the operands (HIGH(t), an expression): the passes
    // that look for a name then read the text.
    eachname(a, [&](std::string_view w) {
        if (std::isdigit(static_cast<unsigned char>(w[0])) || w == "LOW" || w == "HIGH") return;
        // Compares the position in args, not the spelling, so the same word elsewhere in the
        // operands still counts.
        if (!d.empty() && w.data() == d.data() && w.size() == d.size()) return;   // the destination
        // findsym() gives none for a name not yet interned, which differs from sym and so sets the
        // flag without growing the table.
        if (sym == sym::none || findsym(w) != sym) morenames = true;
    });
}

bool Ins::mentions(Sym s) const {
    auto in = [&](std::string_view text) {
        bool found = false;
        eachname(text, [&](std::string_view w) { found |= findsym(w) == s; });
        return found;
    };
    // Without this, each word not in the table would match, as findsym() gives none for it too.
    if (s == sym::none) return false;
    if (native) return in(op);
    // Labels and directives give false. A destination such as W is found only when morenames sends
    // the search to the text.
    return kind == Kind::ins && (sym == s || (morenames && in(args)));
}

}  // namespace zarvo::tools
