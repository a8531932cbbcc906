// The names of the dialect as the tools read them: identifier characters,
// generated labels _N_, globals and functions (a trailing "_"), and the
// identifier tokens of an operand text. One list for the translator, the
// optimiser and the routine placement.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"

namespace zarvo::tools {

// The label of the interrupt handler, the C function isr.
inline constexpr char handler_label[] = "isr_";

inline bool isnamech(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

inline bool isident(const std::string& s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), isnamech);
}

// Generated label: "_", decimal digits, "_".
inline bool isgenlabel(const std::string& s) {
    return s.size() >= 3 && s.front() == '_' && s.back() == '_' &&
           std::all_of(s.begin() + 1, s.end() - 1,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A C name as the compiler writes it: it ends in "_" (no processor or
// run-time register does).
inline bool isglobal(const std::string& s) { return isident(s) && s.back() == '_'; }

// A code label that starts a C function.
inline bool isfunction(const std::string& s) {
    return isglobal(s) && !isgenlabel(s) && s != dialect::string_table;
}

// The runs of name characters in `s`, in order (numbers such as "0x01"
// among them; callers keep what they look for), each handed to f as a
// view into s.
template <class F>
void eachname(std::string_view s, F f) {
    for (size_t i = 0; i < s.size();) {
        if (!isnamech(s[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < s.size() && isnamech(s[j])) ++j;
        f(s.substr(i, j - i));
        i = j;
    }
}

// The same runs as strings.
inline std::vector<std::string> nametokens(const std::string& s) {
    std::vector<std::string> out;
    eachname(s, [&](std::string_view w) { out.emplace_back(w); });
    return out;
}

}  // namespace zarvo::tools
