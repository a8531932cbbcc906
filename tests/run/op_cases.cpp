// Writes a C test program that applies one operator to edge values and
// states the results the 8-bit unsigned model gives (computed here, on
// unsigned char with every result cut to 8 bits).
//
//   op_cases NAME   the program for the operator NAME
//   op_cases --list the names, one a line (tests/run/CMakeLists.txt makes
//                   a test of each)
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// One operator under test: `text` is pasted as is into the generated C, while `model` computes the
// value expected from it, so the two must describe the same operation. Unary models take a second
// argument and ignore it, which lets every entry share one signature.
struct Op {
    const char* text;
    std::function<uint8_t(uint8_t, uint8_t)> model;
    bool unary = false;
};

const std::map<std::string, Op>& ops() {
    using u = uint8_t;
    // Built once, on the first call, and kept until exit, so main can hold a reference into it.
    // Operands widen to int and the cast cuts the result: 255 * 255 = 65025 gives 1. A zero
    // divisor is defined here, as quotient 0 and remainder a.
    static const std::map<std::string, Op> m = {
        {"add", {"+", [](u a, u b) { return u(a + b); }}},
        {"sub", {"-", [](u a, u b) { return u(a - b); }}},
        {"mul", {"*", [](u a, u b) { return u(a * b); }}},
        {"div", {"/", [](u a, u b) { return u(b ? a / b : 0); }}},
        {"mod", {"%", [](u a, u b) { return u(b ? a % b : a); }}},
        {"and", {"&", [](u a, u b) { return u(a & b); }}},
        {"or", {"|", [](u a, u b) { return u(a | b); }}},
        {"xor", {"^", [](u a, u b) { return u(a ^ b); }}},
        {"shl", {"<<", [](u a, u b) { return u(b >= 8 ? 0 : a << b); }}},
        {"shr", {">>", [](u a, u b) { return u(b >= 8 ? 0 : a >> b); }}},
        {"eq", {"==", [](u a, u b) { return u(a == b); }}},
        {"ne", {"!=", [](u a, u b) { return u(a != b); }}},
        {"lt", {"<", [](u a, u b) { return u(a < b); }}},
        {"le", {"<=", [](u a, u b) { return u(a <= b); }}},
        {"gt", {">", [](u a, u b) { return u(a > b); }}},
        {"ge", {">=", [](u a, u b) { return u(a >= b); }}},
        {"land", {"&&", [](u a, u b) { return u(a && b); }}},
        {"lor", {"||", [](u a, u b) { return u(a || b); }}},
        {"neg", {"-", [](u a, u) { return u(-a); }, true}},
        {"com", {"~", [](u a, u) { return u(~a); }, true}},
        {"not", {"!", [](u a, u) { return u(!a); }, true}},
    };
    return m;
}

// All ordered pairs are used, 25 cases, including b = 0 for div and mod. 127 against 128 tells an
// unsigned comparison from a signed one.
constexpr int edges[] = {0, 1, 127, 128, 255};
constexpr int unaryvalues[] = {0, 1, 2, 127, 128, 255};
constexpr int shiftvalues[] = {1, 128, 255};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& [name, op] : ops()) std::printf("%s\n", name.c_str());
        return 0;
    }
    // An unknown name must stop here, since at() below would throw on it.
    if (argc != 2 || !ops().count(argv[1])) {
        std::fprintf(stderr, "usage: op_cases NAME\n");
        return 2;
    }
    std::string name = argv[1];
    const Op& op = ops().at(name);
    std::vector<std::pair<int, int>> cases;
    if (op.unary) {
        // The 0 only fills the pair; b is never assigned in a unary program.
        for (int a : unaryvalues) cases.push_back({a, 0});
    } else if (name == "shl" || name == "shr") {
        // Counts run to 8, where every bit has been shifted out: 27 cases.
        for (int a : shiftvalues)
            for (int c = 0; c <= 8; ++c) cases.push_back({a, c});
    } else {
        for (int a : edges)
            for (int b : edges) cases.push_back({a, b});
    }
    std::printf("/* The operator %s on edge values. */\n", op.text);
    std::printf("/* target: 16f84 */\n");
    // r gets one element per case, so the index k below stays within it.
    std::printf("char a, b;\nchar r[%zu];\n\nmain()\n{\n", cases.size());
    for (size_t k = 0; k < cases.size(); ++k) {
        auto [a, b] = cases[k];
        std::printf("\ta = %d;\n", a);
        if (op.unary) {
            std::printf("\tr[%zu] = %sa;\n", k, op.text);
        } else {
            std::printf("\tb = %d;\n", b);
            std::printf("\tr[%zu] = a %s b;\n", k, op.text);
        }
    }
    std::printf("}\n\n/* expect: r =");
    // Same order as the assignments, so the k-th number belongs to r[k]; for sub, case 1 is 0 - 1
    // and prints 255.
    for (auto [a, b] : cases) std::printf(" %d", op.model(uint8_t(a), uint8_t(b)));
    std::printf(" */\n");
    return 0;
}
