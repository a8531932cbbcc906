// Records written as text for the pass tests: one record per line, a label
// at column 0, an instruction indented ("    movlw 0x05", the gpasm line
// "\tmovlw\t0x05" with spaces for the tabs), as parseline reads them. A
// line may end in "; N": the .s line the record carries. Blank lines are
// skipped.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pic.h"

namespace passtest {

using zarvo::tools::Ins;

struct Line {
    std::string text;   // the gpasm line
    int src = 0;        // the "; N" tag, 0 for none
};

inline std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return "";
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

inline std::vector<Line> lines(std::string_view text) {
    std::vector<Line> out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        std::string_view l = text.substr(at, nl == std::string_view::npos ? nl : nl - at);
        at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        Line x;
        if (size_t semi = l.find(';'); semi != std::string_view::npos) {
            x.src = std::stoi(std::string(l.substr(semi + 1)));
            l = l.substr(0, semi);
        }
        std::string body = trim(l);
        if (body.empty()) continue;
        if (l[0] == ' ' || l[0] == '\t') {
            size_t sp = body.find_first_of(" \t");
            x.text = "\t" + body.substr(0, sp);
            if (sp != std::string::npos) x.text += "\t" + trim(body.substr(sp));
        } else
            x.text = body;
        out.push_back(x);
    }
    return out;
}

// The records of `text`; each carries its own line number among them as
// its .s line (1 for the first record), so that a test can tell which
// record a rewritten one took its line from.
inline std::vector<Ins> records(std::string_view text) {
    std::vector<Ins> out;
    for (const Line& l : lines(text))
        out.push_back(zarvo::tools::parseline(l.text, static_cast<int>(out.size()) + 1));
    return out;
}

// Records back in the form of the cases, one a line (a line kept as
// written with its tabs as spaces).
inline std::string show(const std::vector<Ins>& code) {
    std::string s;
    for (const Ins& i : code) {
        std::string t = zarvo::tools::linetext(i);
        if (!t.empty() && t[0] == '\t') {
            size_t tab = t.find('\t', 1);
            t = "    " + t.substr(1, tab == std::string::npos ? tab : tab - 1) +
                (tab == std::string::npos ? "" : " " + t.substr(tab + 1));
        } else
            std::replace(t.begin(), t.end(), '\t', ' ');   // "__fr_f_ equ __frames_+0"
        s += t + "\n";
    }
    return s;
}

inline std::string show(const std::vector<Line>& ls) {
    std::vector<Ins> code;
    for (const Line& l : ls) code.push_back(zarvo::tools::parseline(l.text, l.src));
    return show(code);
}

}  // namespace passtest
