// Every mnemonic and pseudo-instruction the back end writes, in one list
// with what the passes ask of it. A record carries its Op, found once when
// the record is made; the passes compare Ops, never mnemonic texts. The
// text is for the printer and for reading the translator's lines.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarvo::tools {

// The operand form: "f,d" (a file register and a destination W or F), "f"
// alone, "f,b" (a bit), "k" (a literal), a label or routine, or nothing.
enum class Form : uint8_t { none, fd, f, fb, k, label };

// The operation an arithmetic or logic instruction does, the same for its
// "f,d" form and its literal form (addwf and addlw are both add).
enum class Alu : uint8_t { none, add, sub, and_, ior, xor_ };

// Flags: what an instruction sets of STATUS, what else it reads, and how
// it goes on.
enum : uint16_t {
    setz = 1,      // sets Z from its result
    setc = 2,      // sets C (and DC) from its result
    skips = 4,     // may skip the next instruction
    jumps = 8,     // goes to its label, never on
    calls = 16,    // calls its routine and comes back
    leaves = 32,   // returns from the function
    pseudo = 64,   // written by the passes, lowered before gpasm sees it
    readw = 128,   // reads W
    tracked = 256, // a file-register instruction whose effect the passes know:
                   // it reads its register (but movwf, clrf) and writes its result
                   // to the destination
    samef = 512    // with destination F it writes back what it read (movf f,F)
};

// name, text, form, alu, flags, words, cycles (a skip: when it does not
// skip; one more when it does)
#define ZARVO_OPS(X)                                                   \
    X(addwf, "addwf", fd, add, setz | setc | readw | tracked, 1, 1)     \
    X(andwf, "andwf", fd, and_, setz | readw | tracked, 1, 1)           \
    X(clrf, "clrf", f, none, setz | tracked, 1, 1)                      \
    X(clrw, "clrw", none, none, setz, 1, 1)                             \
    X(comf, "comf", fd, none, setz | tracked, 1, 1)                     \
    X(decf, "decf", fd, none, setz | tracked, 1, 1)                     \
    X(decfsz, "decfsz", fd, none, skips, 1, 1)                          \
    X(incf, "incf", fd, none, setz | tracked, 1, 1)                     \
    X(incfsz, "incfsz", fd, none, skips, 1, 1)                          \
    X(iorwf, "iorwf", fd, ior, setz | readw | tracked, 1, 1)            \
    X(movf, "movf", fd, none, setz | tracked | samef, 1, 1)             \
    X(movwf, "movwf", f, none, readw | tracked, 1, 1)                   \
    X(nop, "nop", none, none, 0, 1, 1)                                  \
    X(rlf, "rlf", fd, none, setc, 1, 1)                                 \
    X(rrf, "rrf", fd, none, setc, 1, 1)                                 \
    X(subwf, "subwf", fd, sub, setz | setc | readw | tracked, 1, 1)     \
    X(swapf, "swapf", fd, none, 0, 1, 1)                                \
    X(xorwf, "xorwf", fd, xor_, setz | readw | tracked, 1, 1)           \
    X(bcf, "bcf", fb, none, 0, 1, 1)                                    \
    X(bsf, "bsf", fb, none, 0, 1, 1)                                    \
    X(btfsc, "btfsc", fb, none, skips, 1, 1)                            \
    X(btfss, "btfss", fb, none, skips, 1, 1)                            \
    X(addlw, "addlw", k, add, setz | setc | readw, 1, 1)                \
    X(andlw, "andlw", k, and_, setz | readw, 1, 1)                      \
    X(call, "call", label, none, calls, 1, 2)                           \
    X(clrwdt, "clrwdt", none, none, 0, 1, 1)                            \
    X(goto_, "goto", label, none, jumps, 1, 2)                          \
    X(iorlw, "iorlw", k, ior, setz | readw, 1, 1)                       \
    X(movlw, "movlw", k, none, 0, 1, 1)                                 \
    X(retfie, "retfie", none, none, leaves, 1, 2)                       \
    X(retlw, "retlw", k, none, leaves, 1, 2)                            \
    X(return_, "return", none, none, leaves, 1, 2)                      \
    X(sleep, "sleep", none, none, 0, 1, 1)                              \
    X(sublw, "sublw", k, sub, setz | setc | readw, 1, 1)                \
    X(xorlw, "xorlw", k, xor_, setz | readw, 1, 1)                      \
    X(frame, "@frame", fd, none, pseudo, 0, 0)                          \
    X(ldf, "@ldf", k, none, pseudo, 0, 0)                               \
    X(stf, "@stf", k, none, pseudo, 0, 0)

// Op::none: not an instruction of the list (a directive, a label, a
// comment, a line of inline assembler).
enum class Op : uint8_t {
    none,
#define ZARVO_OP_ENUM(name, text, form, alu, flags, words, cycles) name,
    ZARVO_OPS(ZARVO_OP_ENUM)
#undef ZARVO_OP_ENUM
};

struct OpInfo {
    std::string_view text;
    Form form;
    Alu alu;
    uint16_t flags;
    int words;    // program words once lowered (a pseudo-instruction: 0, not yet known)
    int cycles;   // instruction cycles (a pseudo-instruction: 0, not yet known)
};

inline constexpr std::array opinfo = {
    OpInfo{"", Form::none, Alu::none, 0, 0, 0},
#define ZARVO_OP_INFO(name, text, form, alu, flags, words, cycles) \
    OpInfo{text, Form::form, Alu::alu, static_cast<uint16_t>(flags), words, cycles},
    ZARVO_OPS(ZARVO_OP_INFO)
#undef ZARVO_OP_INFO
};

constexpr const OpInfo& info(Op o) { return opinfo[static_cast<size_t>(o)]; }
constexpr std::string_view optext(Op o) { return info(o).text; }
constexpr bool has(Op o, uint16_t flag) { return (info(o).flags & flag) != 0; }

// The Op of a mnemonic text; Op::none for any other word.
constexpr Op opcode(std::string_view text) {
    for (size_t k = 1; k < opinfo.size(); ++k)
        if (opinfo[k].text == text) return static_cast<Op>(k);
    return Op::none;
}

// The Op of a mnemonic in any case ("BTFSS"), as inline assembler may
// write it; Op::none for any other word.
constexpr Op opcodeword(std::string_view word) {
    std::array<char, 8> low{};
    if (word.size() > low.size()) return Op::none;
    for (size_t k = 0; k < word.size(); ++k)
        low[k] = word[k] >= 'A' && word[k] <= 'Z' ? static_cast<char>(word[k] - 'A' + 'a') : word[k];
    return opcode(std::string_view(low.data(), word.size()));
}

// The "f,d" form (addwf) and the literal form (addlw) of an operation.
constexpr Op fdform(Alu a) {
    switch (a) {
    case Alu::add: return Op::addwf;
    case Alu::sub: return Op::subwf;
    case Alu::and_: return Op::andwf;
    case Alu::ior: return Op::iorwf;
    case Alu::xor_: return Op::xorwf;
    case Alu::none: break;
    }
    return Op::none;
}
constexpr Op litform(Alu a) {
    switch (a) {
    case Alu::add: return Op::addlw;
    case Alu::sub: return Op::sublw;
    case Alu::and_: return Op::andlw;
    case Alu::ior: return Op::iorlw;
    case Alu::xor_: return Op::xorlw;
    case Alu::none: break;
    }
    return Op::none;
}

}  // namespace zarvo::tools
