// Only the run-time routines that the final code reaches, and calls
// written in place where that pays (docs/lineforms.md, "Run-time routines").
//
// Which labels each part of the library defines, which other parts it
// needs, its words and its form in place come from the one table of the
// routines (routines.cpp; tests/tools/rt_table.cpp checks it against the
// library files). The translator calls inlineruntime() and placeruntime()
// once each, after the optimiser, so that what is placed is what the
// final code names.
#include "reach.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>

#include "dialect.h"
#include "names.h"

namespace zarvo::tools {

namespace {

// The include line of a file: `include "name"`.
bool isinclude(const Ins& i, const std::string& file) {
    return i.kind == Ins::Kind::ins && !i.native && i.op == "include" &&
           i.args == "\"" + file + "\"";
}

// Calls f with each name an instruction mentions (comment left out): an
// instruction of the op list its operand's name, unless classify() saw
// more; any other line the names in its text.
template <class F>
void mentioned(const Ins& i, F f) {
    if (!i.native && i.code != Op::none && !i.morenames) {
        if (i.sym) f(std::string_view(symtext(i.sym)));
        return;
    }
    std::string t = i.native ? i.op : i.op + " " + i.args;
    eachname(std::string_view(t).substr(0, t.find(';')), f);
}

// A skip of the op list, or a line of inline assembler that starts with one.
bool isskip(const Ins& i) {
    Op op = i.native ? opcodeword(std::string_view(i.op).substr(0, i.op.find_first_of(" \t"))) : i.code;
    return has(op, skips);
}

}  // namespace

// The function each record belongs to, as the optimiser cuts them: from
// its label to the next function, the string table, a text line or an
// include or end.
std::vector<std::string> owners(const std::vector<Ins>& code) {
    std::vector<std::string> own(code.size());
    std::string f;
    for (size_t i = 0; i < code.size(); ++i) {
        const Ins& x = code[i];
        if (x.kind == Ins::Kind::label && (isfunction(x.op) || x.op == dialect::string_table))
            f = isfunction(x.op) ? x.op : "";
        else if (x.kind == Ins::Kind::text ||
                 (x.kind == Ins::Kind::ins && !x.native && !isdirective(x) &&
                  (x.op == "include" || x.op == "end")))
            f = "";
        own[i] = f;
    }
    return own;
}

namespace {

// The functions that hold inline assembler: their code stays as written
// around it, word for word (a computed jump or a skip there may count on
// it), so no call in them is written in place.
std::set<std::string> withasm(const std::vector<Ins>& code, const std::vector<std::string>& own) {
    std::set<std::string> out;
    for (size_t i = 0; i < code.size(); ++i)
        if (code[i].native && !own[i].empty()) out.insert(own[i]);
    return out;
}

// Whether the word before record i is a skip (labels and data lines are
// no words).
bool afterskip(const std::vector<Ins>& code, size_t i) {
    while (i-- > 0) {
        const Ins& x = code[i];
        if (x.kind != Ins::Kind::ins || isdirective(x)) continue;
        return isskip(x);
    }
    return false;
}

// A set of parts, one bit each (the table has fewer than 64; the table's
// test checks it).
using Parts = std::uint64_t;

// Each part with the parts it uses, directly or through others.
const std::vector<Parts>& uses() {
    static const std::vector<Parts> m = [] {
        const auto& t = rtparts();
        std::vector<Parts> u(t.size());
        for (size_t p = 0; p < t.size(); ++p) u[p] = Parts{1} << p;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t p = 0; p < t.size(); ++p)
                for (const char* n : t[p].uses)
                    for (size_t q = 0; q < t.size(); ++q)
                        if (n == std::string(t[q].sym) && (u[p] | u[q]) != u[p]) {
                            u[p] |= u[q];
                            grew = true;
                        }
        }
        return u;
    }();
    return m;
}

// The parts named by `direct`, and those they use in turn.
Parts closure(Parts direct) {
    Parts on = 0;
    for (size_t p = 0; p < uses().size(); ++p)
        if (direct >> p & 1) on |= uses()[p];
    return on;
}

// The part a label belongs to, and whether it is the part's entry
// (a label that starts its code, not one inside it).
std::map<std::string, std::pair<size_t, bool>, std::less<>> labelmap() {
    std::map<std::string, std::pair<size_t, bool>, std::less<>> m;
    const auto& t = rtparts();
    for (size_t p = 0; p < t.size(); ++p) {
        for (const Routine& r : t[p].entries) m[r.name] = {p, true};
        for (const char* l : t[p].inner) m[l] = {p, false};
    }
    return m;
}

// The parts the code names.
Parts named(const std::vector<Ins>& code) {
    static const auto labels = labelmap();
    Parts on = 0;
    for (const Ins& i : code) {
        if (i.kind != Ins::Kind::ins || isdirective(i) || i.op == "include") continue;
        mentioned(i, [&](std::string_view n) {
            if (auto l = labels.find(n); l != labels.end()) on |= Parts{1} << l->second.first;
        });
    }
    return on;
}

// Calls written in place: for each part that has a form for it and whose
// every mention is a call that can take it (in a function without inline
// assembler, not after a skip), the choice of parts with the fewest words
// overall; among equals the one that writes the most calls in place, each
// of them faster.
std::set<std::string> inlinecalls(std::vector<Ins>& code) {
    static const auto labels = labelmap();
    const auto& t = rtparts();
    std::vector<std::string> own = owners(code);
    std::set<std::string> native = withasm(code, own);
    std::vector<int> sites(t.size(), 0);
    Parts fixed = 0;  // named other than by a call that can be replaced
    std::vector<int> site(code.size(), -1);
    for (size_t i = 0; i < code.size(); ++i) {
        const Ins& x = code[i];
        if (x.kind != Ins::Kind::ins || isdirective(x) || x.op == "include") continue;
        mentioned(x, [&](std::string_view n) {
            auto l = labels.find(n);
            if (l == labels.end()) return;
            size_t p = l->second.first;
            bool ok = x.is(Op::call) && x.args == n && l->second.second && !t[p].inlined.empty() &&
                      !own[i].empty() && !native.count(own[i]) && !afterskip(code, i);
            if (ok) {
                ++sites[p];
                site[i] = static_cast<int>(p);
            } else {
                fixed |= Parts{1} << p;
            }
        });
    }
    std::vector<size_t> cand;
    Parts called = 0;
    for (size_t p = 0; p < t.size(); ++p) {
        if (sites[p]) called |= Parts{1} << p;
        if (sites[p] && !(fixed >> p & 1)) cand.push_back(p);
    }
    std::set<std::string> wrote;
    if (cand.empty()) return wrote;
    // Every subset of the candidates (at most a dozen parts have a form).
    long bestwords = 0;
    int bestin = -1;
    unsigned best = 0;
    for (unsigned s = 0; s < (1u << cand.size()); ++s) {
        Parts direct = fixed | called;
        long words = 0;
        int in = 0;
        for (size_t k = 0; k < cand.size(); ++k)
            if (s >> k & 1) {
                size_t p = cand[k];
                direct &= ~(Parts{1} << p);
                words += static_cast<long>(sites[p]) * (static_cast<long>(t[p].inlined.size()) - 1);
                in += sites[p];
            }
        Parts on = closure(direct);
        for (size_t p = 0; p < t.size(); ++p)
            if (on >> p & 1) words += t[p].words;
        if (bestin < 0 || words < bestwords || (words == bestwords && in > bestin)) {
            bestwords = words;
            bestin = in;
            best = s;
        }
    }
    Parts inl = 0;
    for (size_t k = 0; k < cand.size(); ++k)
        if (best >> k & 1) inl |= Parts{1} << cand[k];
    std::vector<Ins> out;
    out.reserve(code.size());
    for (size_t i = 0; i < code.size(); ++i) {
        if (site[i] < 0 || !(inl >> site[i] & 1)) {
            out.push_back(code[i]);
            continue;
        }
        wrote.insert(own[i]);
        for (const auto& [op, args] : t[static_cast<size_t>(site[i])].inlined) {
            std::string o = op, a = args ? args : "";
            if (size_t tab = o.find('\t'); tab != std::string::npos) {
                a = o.substr(tab + 1);
                o = o.substr(0, tab);
            }
            out.push_back(mkins(opcode(o), a, code[i].src));
        }
    }
    code = std::move(out);
    return wrote;
}

// `__RT_USE_<sym> equ 0|1` for the parts of `lib`, tagged `src`.
void definitions(std::vector<Ins>& out, const std::string& lib, const Parts& on, int src) {
    const auto& t = rtparts();
    for (size_t p = 0; p < t.size(); ++p)
        if (lib == t[p].lib)
            out.push_back(mktext(std::string("__RT_USE_") + t[p].sym + "\tequ\t" +
                                     (on >> p & 1 ? "1" : "0"),
                                 src));
}

}  // namespace

void placeruntime(std::vector<Ins>& code, const PlaceOptions& opt) {
    // At -O0 the translator names no part: every library places them all.
    if (opt.level <= 0) return;
    const auto& t = rtparts();
    Parts on = closure(named(code));
    std::set<std::string> libs;
    for (const RtPart& p : t) libs.insert(p.lib);
    std::vector<Ins> out;
    out.reserve(code.size() + t.size() + 1);
    for (const Ins& i : code) {
        bool keep = true;
        for (const auto& lib : libs) {
            if (!isinclude(i, lib)) continue;
            // The core is always included; a library none of whose parts
            // is reached is not.
            bool core = lib == dialect::processor_include, any = core;
            for (size_t p = 0; p < t.size(); ++p) any |= (on >> p & 1) && lib == t[p].lib;
            if (core) out.push_back(mktext("__RT_PLACE\tequ\t1", i.src));
            if (any) definitions(out, lib, on, i.src);
            keep = any;
        }
        if (keep) out.push_back(i);
    }
    code = std::move(out);
}

std::set<std::string> inlineruntime(std::vector<Ins>& code) { return inlinecalls(code); }

}  // namespace zarvo::tools
