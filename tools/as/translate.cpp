// Translator from the compiler's assembler dialect to gpasm source.
//
// One pass over the lines. Segment openings are switches (code and data
// both continue where they left off), storage lines become cblock
// continuations, library includes are only noted and placed once after all
// code, and the call lines feed a static check of the hardware-stack depth.
// Recursion leaves that depth unknown: the checked build then counts it at
// run time (each function entry and return), which is why those records
// are kept in two variants until the check has run.
//
// translate(), at the end, names the steps of zarvo-as in their order;
// docs/design.md ("The tools behind it") says which file holds each.
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "dialect.h"
#include "names.h"
#include "passes.h"
#include "pic.h"
#include "reach.h"

namespace zarvo::tools {

namespace {

using namespace zarvo::dialect;

constexpr AsTarget targets[] = {
    {"16c84", "target-16c84.inc", "regs-16c84.txt"},
    {"16f84", "target-16f84.inc", "regs-16f84.txt"},
    {"16f628a", "target-16f628a.inc", "regs-16f628a.txt"},
};

constexpr int hwstack = 8;       // levels of the hardware stack
constexpr int reachslots = 256;  // string slots an 8-bit offset reaches

// Mid-range mnemonics that the back end never writes, so ops.h does not
// list them, but inline assembler may.
constexpr const char* nativeonly[] = {"option", "tris"};

// Words gpasm reads at column 0 as an instruction (only warning about the
// column) or a directive of the 14-bit parts, in lower case: as a label
// they would be assembled, swallowed or break the assembly. Sorted.
constexpr const char* gpasmwords[] = {
    "__badram", "__badrom", "__config", "__fuses", "__idlocs", "__maxram", "__maxrom",
    "access_ovr", "addcf", "adddcf", "addlw", "addwf", "andlw", "andwf", "b", "bankisel",
    "banksel", "bc", "bcdirect", "bcf", "bdc", "bnc", "bndc", "bnz", "bsf", "btfsc",
    "btfss", "bz", "call", "cblock", "clrc", "clrdc", "clrf", "clrw", "clrwdt", "clrz",
    "code", "code_pack", "comf", "constant", "da", "data", "db", "de", "decf", "decfsz",
    "dt", "dtm", "dw", "else", "end", "endc", "endif", "endm", "endw", "equ", "error",
    "errorlevel", "exitm", "expand", "extern", "fill", "global", "goto", "halt", "high",
    "idata", "idata_acs", "if", "ifdef", "ifndef", "incf", "incfsz", "include", "iorlw",
    "iorwf", "lcall", "lgoto", "list", "local", "low", "macro", "messg", "movf", "movfw",
    "movlw", "movwf", "negf", "noexpand", "nolist", "nop", "option", "org", "page",
    "pagesel", "pageselw", "processor", "radix", "res", "retfie", "retlw", "return",
    "rlf", "rrf", "set", "setc", "setdc", "setz", "skpc", "skpdc", "skpnc", "skpndc",
    "skpnz", "skpz", "sleep", "space", "subcf", "subdcf", "sublw", "subtitle", "subwf",
    "swapf", "title", "tris", "tstf", "udata", "udata_acs", "udata_ovr", "udata_shr",
    "upper", "variable", "while", "xorlw", "xorwf",
};

// The dialect's own mnemonics: at column 0 they would become labels.
constexpr const char* dialectops[] = {
    "add", "and", "call", "cje", "db", "dec", "ds",  "dw", "end",  "inc", "include",
    "jmp", "jnz", "jz",   "mov", "neg", "not", "or", "org", "ret", "retw", "sub", "xor",
};

enum class Seg { none, code, data };

struct Call {
    std::string callee;
    int line;
};

// Records that differ when the program counts its call depth at run time
// (decided after the last line): they go in before the record `at`.
struct Hook {
    size_t at;
    std::vector<Ins> plain, counted;
    int src;
};

struct State {
    const std::string* file;
    const AsOptions* opt;
    Translation* out;
    FILE* diag;
    int line = 0;
    Seg seg = Seg::none;
    std::string pending;      // data label waiting for its ds
    int pendingline = 0;
    int procincl = 0;         // processor includes seen
    bool needm = false, needs = false, needg = false;
    bool ended = false;
    int slots = 0;
    int tables = 0;
    bool summary = false;     // a summary line was seen
    int skipfrom = 0;         // line of a native skip whose next word is still to come
    int words = 0;            // instruction lines written so far
    std::vector<Ins> code;    // the output, as records (tools/as/pic.h)
    std::vector<Hook> hooks;
    std::string func;         // function whose body is being read
    std::unordered_map<std::string, std::vector<Call>> calls;
    std::unordered_map<std::string, int> funcline;
    size_t isrline = 0;       // hook kept for __RT_ISR, filled in once isr_ is known
    std::unordered_set<int> recursionwarned;  // call lines warned about
    bool depthreport = false;  // the depth check says a depth too deep
};

void report(State& st, int line, const char* kind, const std::string& msg) {
    std::fprintf(st.diag, "%s:%d: %s: %s\n", st.file->c_str(), line, kind, msg.c_str());
}
void error(State& st, const std::string& msg) {
    report(st, st.line, "error", msg);
    ++st.out->errors;
}
void warning(State& st, const std::string& msg) {
    report(st, st.line, "warning", msg);
    ++st.out->warnings;
}

// Writes one record; an instruction or a directive counts as a word for
// the skip check (translateline).
void put(State& st, Ins i) {
    if (i.kind == Ins::Kind::ins) ++st.words;
    st.code.push_back(std::move(i));
}

// The handlers' records, each tagged with the dialect line being read: an
// instruction of the op list, a label, a line kept as written (comment), a
// directive (radix, include, end, cblock, name:size, endc).
void emit(State& st, Op op, const std::string& args = "") { put(st, mkins(op, args, st.line)); }
void emitlabel(State& st, const std::string& name) { put(st, mklabel(name, st.line)); }
void emittext(State& st, const std::string& line) { put(st, mktext(line, st.line)); }
void directive(State& st, const std::string& op, const std::string& args = "") {
    put(st, mkdirective(op, args, st.line));
}
// include "file"
void includeline(State& st, const std::string& file) {
    directive(st, "include", "\"" + file + "\"");
}

// `name equ value`, a line kept as written.
Ins equ(const std::string& name, const std::string& value, int src) {
    return mktext(name + "\tequ\t" + value, src);
}

// Records that differ when the call depth is counted; either may be empty
// or hold several. Both variants take the same words where a skip can
// reach them.
void hook(State& st, std::vector<Ins> plain, std::vector<Ins> counted) {
    st.hooks.push_back({st.code.size(), std::move(plain), std::move(counted), st.line});
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> operands(const std::string& s) {
    std::vector<std::string> ops;
    if (trim(s).empty()) return ops;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        ops.push_back(trim(s.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ops;
}

// Decimal with an optional "-", -32768..32767. Stores the low byte.
bool number(State& st, const std::string& s, int& byte) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i == s.size() || s.size() - i > 5) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    long v = std::stol(s);
    if (v < -32768 || v > 32767) return false;
    byte = static_cast<int>(v & 0xFF);
    if (v < -128 || v > 255)
        warning(st, "constant " + s + " does not fit a byte; its low byte " +
                        std::to_string(byte) + " is used");
    return true;
}

// Whether `word`, in lower case, is in `list`.
bool inlist(const std::string& word, const auto& list) {
    std::string l = lower(word);
    for (const char* p : list)
        if (l == p) return true;
    return false;
}

// The Op of a mnemonic as the dialect or inline assembler writes it, in
// either case; Op::none for any other word.
Op opof(const std::string& word) { return opcode(lower(word)); }

// A mid-range mnemonic accepted unchanged from inline assembler: an
// instruction of ops.h but call (shared with the dialect and handled
// there), or one of nativeonly.
bool isnative(const std::string& word) {
    Op o = opof(word);
    if (o != Op::none) return o != Op::call && !has(o, pseudo);
    return inlist(word, nativeonly);
}

// A literal operand "#n" or "#name"; gives the gpasm literal text.
bool immediate(State& st, const std::string& op, std::string& lit) {
    if (op.size() < 2 || op[0] != '#') return false;
    std::string v = trim(op.substr(1));
    int byte;
    if (isident(v)) {
        lit = "LOW(" + v + ")";
        return true;
    }
    if (!number(st, v, byte)) return false;
    lit = hexlit(byte);
    return true;
}

// A file register of the register forms: the run-time registers or a
// global name (names end in "_", which no processor name does).
bool isreg(const std::string& op) {
    return op == primary || op == secondary || op == stackptr || isglobal(op);
}

void badoperand(State& st, const std::string& mnem, const std::string& ops) {
    error(st, "bad operand for " + mnem + ": '" + trim(ops) + "'");
}

// Checked build, after `sub _stackptr, src`: the stack top must stay at or
// above the data end.
//   -> movlw __rt_data_end ; subwf _stackptr,W ; btfss STATUS,C ; goto __rt_fault
void floorcheck(State& st) {
    emit(st, Op::movlw, "__rt_data_end");
    emit(st, Op::subwf, std::string(stackptr) + ",W");
    emit(st, Op::btfss, "STATUS,C");
    emit(st, Op::goto_, "__rt_fault");
}

// "src to W" of the register forms: movf src,W for a register, movlw lit
// for a literal, nothing for W. False for any other operand.
bool loadw(State& st, const std::string& src) {
    std::string lit;
    if (isreg(src)) emit(st, Op::movf, src + ",W");
    else if (immediate(st, src, lit)) emit(st, Op::movlw, lit);
    else if (src != "W") return false;
    return true;
}

// The register forms "op dst, src" (docs/lineforms.md has every row):
//   mov W, reg -> movf reg,W          mov W, #lit -> movlw lit
//   mov reg, src -> (src to W) ; movwf reg
//   op W, reg -> opwf reg,W           op W, #lit -> oplw lit
//   op reg, src -> (src to W) ; opwf reg,F
//   sub W, reg -> subwf reg,W ; sublw 0      sub W, #lit -> addlw (0x100-lit)&0xFF
// with op one of add, and, or (iorwf), xor, sub; "src to W" is movf src,W
// for a register, movlw lit for a literal and nothing for W.
void regform(State& st, const std::string& mnem, const std::string& rest) {
    // The operation of each; ops.h gives its "f,d" and literal forms.
    static const std::map<std::string, Alu> alus = {
        {"add", Alu::add}, {"sub", Alu::sub},  {"and", Alu::and_},
        {"or", Alu::ior},  {"xor", Alu::xor_},
    };
    auto o = operands(rest);
    std::string lit;
    if (o.size() != 2) return badoperand(st, mnem, rest);
    const std::string &dst = o[0], &src = o[1];
    if (mnem == "mov") {
        if (dst == "W" && isreg(src)) return emit(st, Op::movf, src + ",W");
        if (dst == "W" && immediate(st, src, lit)) return emit(st, Op::movlw, lit);
        if (!isreg(dst) || !loadw(st, src)) return badoperand(st, mnem, rest);
        return emit(st, Op::movwf, dst);
    }
    Alu alu = alus.at(mnem);
    if (dst == "W") {
        if (isreg(src)) {
            emit(st, fdform(alu), src + ",W");
            if (alu == Alu::sub) emit(st, Op::sublw, "0x00");  // subwf gave src - W
            return;
        }
        if (!immediate(st, src, lit)) return badoperand(st, mnem, rest);
        if (alu == Alu::sub) return emit(st, Op::addlw, "(0x100-" + lit + ")&0xFF");
        return emit(st, litform(alu), lit);
    }
    if (!isreg(dst) || !loadw(st, src)) return badoperand(st, mnem, rest);
    emit(st, fdform(alu), dst + ",F");
    if (alu == Alu::sub && dst == stackptr && st.opt->checked) floorcheck(st);
}

// inc r -> incf r,F ; dec r -> decf r,F ; not r -> comf r,F ;
// neg r -> comf r,F ; incf r,F  (r any file register but W).
void unary(State& st, const std::string& mnem, const std::string& rest) {
    auto o = operands(rest);
    if (o.size() != 1 || !isident(o[0]) || o[0] == "W") return badoperand(st, mnem, rest);
    const std::string rf = o[0] + ",F";
    if (mnem == "inc") return emit(st, Op::incf, rf);
    if (mnem == "dec") return emit(st, Op::decf, rf);
    emit(st, Op::comf, rf);
    if (mnem == "neg") emit(st, Op::incf, rf);
}

// jmp PC+W -> addlw LOW(T) ; movwf __rt_t0 ; movlw HIGH(T) ; btfsc STATUS,C ;
//             addlw 1 ; movwf PCLATH ; movf __rt_t0,W ; movwf PCL ; T
// The string table's computed jump: correct at any address and across
// 256-word pages; the offset in W is 0..255.
void computedjump(State& st) {
    std::string t = "__t_tab" + std::to_string(st.tables++);
    emit(st, Op::addlw, "LOW(" + t + ")");
    emit(st, Op::movwf, "__rt_t0");
    emit(st, Op::movlw, "HIGH(" + t + ")");
    emit(st, Op::btfsc, "STATUS,C");
    emit(st, Op::addlw, "0x01");
    emit(st, Op::movwf, "PCLATH");
    emit(st, Op::movf, "__rt_t0,W");
    emit(st, Op::movwf, "PCL");
    emitlabel(st, t);
}

// One string-table slot: retlw c.
void slot(State& st, int c) {
    emit(st, Op::retlw, hexlit(c));
    ++st.slots;
}

// retw 'chars' -> retlw c for each character ; retw N -> retlw N.
// `rest` is the raw text after the mnemonic (a ';' may be in the string).
void retw(State& st, const std::string& rest) {
    std::string r = trim(rest);
    std::string tail;
    if (!r.empty() && r[0] == '\'') {
        size_t close = r.find('\'', 1);
        if (close == std::string::npos) return error(st, "unterminated string in retw");
        for (size_t k = 1; k < close; ++k) slot(st, static_cast<unsigned char>(r[k]));
        tail = trim(r.substr(close + 1));
    } else {
        size_t semi = r.find(';');
        std::string n = trim(r.substr(0, semi));
        int byte;
        if (!number(st, n, byte)) return badoperand(st, "retw", rest);
        slot(st, byte);
    }
    if (!tail.empty() && tail[0] != ';') badoperand(st, "retw", rest);
}

std::string unquote(const std::string& s) {
    if (s.size() >= 2 && (s[0] == '\'' || s[0] == '"') && s.back() == s[0])
        return s.substr(1, s.size() - 2);
    return "";
}

// The configuration word: a setting other than the default becomes symbols
// from which the target file builds its __config line (config.inc), and a
// comment line says it in words. The listing shows the word itself.
constexpr const char* oscnames[] = {"lp", "xt", "hs", "rc"};

int oscindex(const std::string& osc) {
    for (int i = 0; i < 4; ++i)
        if (osc == oscnames[i]) return i;
    return -1;
}

void configlines(State& st) {
    const AsOptions& o = *st.opt;
    if (defaultconfig(o)) return;
    std::string osc = o.osc;
    for (char& c : osc) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    emittext(st, "; configuration word: oscillator " + osc + ", watchdog " +
                     (o.wdt ? "on" : "off") + ", power-up timer " + (o.pwrt ? "on" : "off") +
                     " (--config " + configtext(o) + ")");
    put(st, equ("__RT_OSC", std::to_string(std::max(oscindex(o.osc), 0)), st.line));
    put(st, equ("__RT_WDT", o.wdt ? "1" : "0", st.line));
    put(st, equ("__RT_PWRT", o.pwrt ? "1" : "0", st.line));
}

// eeread and eewrite come from the run-time library when the program calls
// them and does not define them itself; each routine only when called.
void eeprom(State& st) {
    bool rd = false, wr = false;
    for (const auto& [f, calls] : st.calls)
        for (const Call& c : calls) {
            rd |= c.callee == "eeread_";
            wr |= c.callee == "eewrite_";
        }
    rd = rd && !st.funcline.count("eeread_");
    wr = wr && !st.funcline.count("eewrite_");
    if (!rd && !wr) return;
    put(st, equ("__RT_EEREAD", rd ? "1" : "0", st.line));
    put(st, equ("__RT_EEWRITE", wr ? "1" : "0", st.line));
    includeline(st, "eelib.h");
}

// The code of the processor include: the build's settings, then the
// target's file and the processor's definitions.
//   -> radix dec ; __RT_CHECKED equ 0|1 ; __RT_MIN_STACK equ M ;
//      __RT_DEPTH equ 0|1 (1: depth counted) ; include "target-P.inc" ; include "16c84.h"
void prologue(State& st) {
    const AsTarget* t = findtarget(st.opt->target);
    directive(st, "radix", "dec");
    put(st, equ("__RT_CHECKED", st.opt->checked ? "1" : "0", st.line));
    put(st, equ("__RT_MIN_STACK", std::to_string(st.opt->minstack), st.line));
    hook(st, {equ("__RT_DEPTH", "0", st.line)}, {equ("__RT_DEPTH", "1", st.line)});
    configlines(st);
    st.isrline = st.hooks.size();
    hook(st, {}, {});
    includeline(st, t->file);
    includeline(st, processor_include);
}

// include '16c84.h' -> the prologue (once, before the first segment);
// include 'mlibpic.h' | 'slibpic.h' | 'glibpic.h' -> nothing here, noted
// for end.
void include(State& st, const std::string& rest) {
    std::string name = unquote(trim(rest));
    if (name == processor_include) {
        if (st.procincl++) return error(st, "second processor include");
        if (st.seg != Seg::none) return error(st, "processor include after the first segment");
        return prologue(st);
    }
    if (name == mult_lib) st.needm = true;
    else if (name == shift_lib) st.needs = true;
    else if (name == compare_lib) st.needg = true;
    else error(st, "unknown include " + trim(rest));
}

// `include '16c84.h'`, the compiler's first statement.
bool isprocinclude(const std::string& l) {
    std::string t = trim(l);
    if (t.empty() || (l[0] != ' ' && l[0] != '\t') || t.compare(0, 7, "include") != 0) return false;
    std::string rest = t.substr(7);
    if (rest.empty() || (rest[0] != ' ' && rest[0] != '\t')) return false;
    return unquote(trim(rest.substr(0, rest.find(';')))) == processor_include;
}

// A data label that no ds followed is an error at its own line.
void dangling(State& st) {
    if (st.pending.empty()) return;
    report(st, st.pendingline, "error", "data label " + st.pending + " has no ds");
    ++st.out->errors;
    st.pending.clear();
}

// org _CSEG | org _DSEG -> nothing: a switch, each segment continues
// where it left off.
void org(State& st, const std::string& rest) {
    std::string s = trim(rest);
    dangling(st);
    if (s == "_CSEG") st.seg = Seg::code;
    else if (s == "_DSEG") st.seg = Seg::data;
    else error(st, "unknown segment '" + s + "'");
}

// name (data label) then ds N -> cblock ; name:N ; endc
void ds(State& st, const std::string& rest) {
    if (st.seg == Seg::code) return error(st, "ds in the code segment");
    if (st.seg == Seg::none) return error(st, "ds before the first segment");
    if (st.pending.empty()) return error(st, "ds without a label");
    std::string n = trim(rest);
    bool ok = !n.empty() && n.size() <= 5 &&
              std::all_of(n.begin(), n.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!ok) {
        st.pending.clear();
        return badoperand(st, "ds", rest);
    }
    int size = std::stoi(n);
    if (size == 0) warning(st, "ds 0: " + st.pending + " shares its address with the next object");
    directive(st, "cblock");
    directive(st, st.pending + ":" + std::to_string(size));
    directive(st, "endc");
    st.out->data.push_back({st.pending, size, isgenlabel(st.pending)});
    st.pending.clear();
}

// end -> [the call-depth traps: __t_cfK ; movlw K ; movwf __rt_t0 ; goto __rt_cfault]
//        include "mlibpic.h" ; include "slibpic.h" ; include "glibpic.h" (those noted)
//        include "rt-end.inc" ; end
// At -O1 placeruntime (reach.cpp) later puts the __RT_USE_ lines before each
// library's include and leaves out a library the final code does not reach.
void end(State& st) {
    dangling(st);
    st.ended = true;
    st.out->endline = st.line;
    // Call-depth traps: the index of the function entered goes to __rt_t0.
    std::vector<Ins> stubs;
    for (size_t i = 0; i < st.out->functions.size(); ++i) {
        stubs.push_back(mklabel("__t_cf" + std::to_string(i), st.line));
        stubs.push_back(mkins(Op::movlw, hexlit(static_cast<int>(i)), st.line));
        stubs.push_back(mkins(Op::movwf, "__rt_t0", st.line));
        stubs.push_back(mkins(Op::goto_, "__rt_cfault", st.line));
    }
    hook(st, {}, std::move(stubs));
    for (auto [needed, lib] : {std::pair{st.needm, mult_lib}, std::pair{st.needs, shift_lib},
                               std::pair{st.needg, compare_lib}})
        if (needed) includeline(st, lib);
    eeprom(st);
    includeline(st, "rt-end.inc");
    directive(st, "end");
}

// jmp L -> goto L ; jz L -> btfsc STATUS,Z ; goto L ;
// jnz L -> btfss STATUS,Z ; goto L ; jmp PC+W -> computedjump.
void branch(State& st, const std::string& mnem, const std::string& rest) {
    auto o = operands(rest);
    if (mnem == "jmp" && o.size() == 1 && o[0] == "PC+W") return computedjump(st);
    if (o.size() != 1 || !isident(o[0])) return badoperand(st, mnem, rest);
    if (mnem == "jz") emit(st, Op::btfsc, "STATUS,Z");
    if (mnem == "jnz") emit(st, Op::btfss, "STATUS,Z");
    emit(st, Op::goto_, o[0]);
}

// cje reg, #lit, L -> movlw lit ; xorwf reg,W ; btfsc STATUS,Z ; goto L
void cje(State& st, const std::string& rest) {
    auto o = operands(rest);
    std::string lit;
    if (o.size() != 3 || !isreg(o[0]) || !immediate(st, o[1], lit) || !isident(o[2]))
        return badoperand(st, "cje", rest);
    emit(st, Op::movlw, lit);
    emit(st, Op::xorwf, o[0] + ",W");
    emit(st, Op::btfsc, "STATUS,Z");
    emit(st, Op::goto_, o[2]);
}

// call L -> call L, noted as a call of the current function for the
// depth check.
void call(State& st, const std::string& rest) {
    auto o = operands(rest);
    if (o.size() != 1 || !isident(o[0])) return badoperand(st, "call", rest);
    if (!st.func.empty()) st.calls[st.func].push_back({o[0], st.line});
    emit(st, Op::call, o[0]);
}

// One instruction: `text` starts at its mnemonic. Dispatches the dialect
// mnemonics to their handlers and writes the rest itself:
//   ret -> return (counted build, in a function: goto __rt_leave)
//   a native mid-range instruction -> the line as written
//   db, dw -> an error
void instruction(State& st, const std::string& text) {
    size_t n = 0;
    while (n < text.size() && !std::isspace(static_cast<unsigned char>(text[n]))) ++n;
    std::string mnem = text.substr(0, n);
    std::string raw = text.substr(n);
    if (mnem == "retw") {
        if (st.seg != Seg::code) return error(st, "instruction in the data segment");
        return retw(st, raw);
    }
    std::string rest = raw.substr(0, raw.find(';'));
    if (mnem == "include") return include(st, rest);
    if (mnem == "org") return org(st, rest);
    if (mnem == "end") return end(st);
    if (mnem == "ds") return ds(st, rest);
    if (mnem == "db" || mnem == "dw") return error(st, mnem + " is not supported");
    if (st.seg == Seg::data) return error(st, "instruction in the data segment");
    if (st.seg == Seg::none) return error(st, "instruction before the first segment");
    if (mnem == "mov" || mnem == "add" || mnem == "sub" || mnem == "and" || mnem == "or" ||
        mnem == "xor")
        return regform(st, mnem, rest);
    if (mnem == "inc" || mnem == "dec" || mnem == "neg" || mnem == "not") return unary(st, mnem, rest);
    if (mnem == "jmp" || mnem == "jz" || mnem == "jnz") return branch(st, mnem, rest);
    if (mnem == "cje") return cje(st, rest);
    if (mnem == "call") return call(st, rest);
    if (mnem == "ret") {
        if (st.func.empty()) return emit(st, Op::return_);
        ++st.words;
        return hook(st, {mkins(Op::return_, "", st.line)},
                    {mkins(Op::goto_, "__rt_leave", st.line)});
    }
    // Inline assembler: the one text that is read as a line.
    if (isnative(mnem)) return put(st, parseline("\t" + trim(text), st.line, true));
    error(st, "unknown instruction '" + mnem + "'");
}

// name at column 0 -> name (code); in the data segment it waits for its ds.
// A C function's label, the first time: counted build also
//   incf __rt_depth,F ; btfsc __rt_depth,3 ; goto __t_cfK
void label(State& st, const std::string& name) {
    if (st.seg == Seg::none) return error(st, "label " + name + " before the first segment");
    if (st.seg == Seg::data) {
        dangling(st);
        st.pending = name;
        st.pendingline = st.line;
        return;
    }
    // Other code labels (_N_, _string_table_) leave the current function
    // as it is: the string table has no calls and no ret to count.
    bool entry = false;
    if (isfunction(name)) {
        st.func = name;
        entry = st.funcline.emplace(name, st.line).second;
    }
    emitlabel(st, name);
    if (!entry) return;
    // Counted build: a function entered at level 8 leaves no level for the
    // run-time routines it calls (main_ is level 1, so bit 3 marks 8).
    std::string i = std::to_string(st.out->functions.size());
    st.out->functions.push_back(name);
    hook(st, {},
         {mkins(Op::incf, "__rt_depth,F", st.line), mkins(Op::btfsc, "__rt_depth,3", st.line),
          mkins(Op::goto_, "__t_cf" + i, st.line)});
}

// ";N error(s) in compilation" -> nothing: the compiler's summary. Anything
// but a count of exactly 0 refuses the whole file. Other comments -> nothing.
void summary(State& st, const std::string& comment) {
    const std::string tail = errors_tail;
    std::string s = trim(comment.substr(1));
    if (s.size() <= tail.size() || s.compare(s.size() - tail.size(), tail.size(), tail) != 0)
        return;
    st.summary = true;
    std::string count = s.substr(0, s.size() - tail.size());
    if (count == "0") return;
    bool digits = count.size() <= 9 &&
                  std::all_of(count.begin(), count.end(),
                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (digits && count[0] != '0')
        error(st, "the compiler reported " + count + " error(s); its output is incomplete");
    else
        error(st, "the summary line does not say 0 errors: '" + comment + "'");
}

// One line by its form: the failure mark (an error), a comment, a label at
// column 0 (with an instruction after it), or an indented instruction.
void oneline(State& st, const std::string& l) {
    if (l == fatal_mark)
        return error(st, "code generation failed here (the compiler's failure mark)");
    std::string t = trim(l);
    if (t.empty()) return;
    if (t[0] == ';') return summary(st, t);
    if (isnamech(l[0])) {
        size_t n = 0;
        while (n < l.size() && isnamech(l[n])) ++n;
        std::string name = l.substr(0, n);
        std::string rest = l.substr(n);
        if (!isident(name) || (!rest.empty() && rest[0] != ';' && rest[0] != ' ' && rest[0] != '\t'))
            return error(st, "unknown line form");
        // gpasm would assemble or obey such a word, or choke on it.
        if (inlist(name, gpasmwords) || inlist(name, dialectops))
            return error(st, "'" + name +
                                 "' at column 0 is an instruction or directive, not a label: indent it");
        label(st, name);
        std::string ins = trim(rest);
        if (!ins.empty() && ins[0] != ';') instruction(st, ins);
        return;
    }
    if (l[0] == ' ' || l[0] == '\t') return instruction(st, t);
    error(st, "unknown line form");
}

// Whether the line holds a native skip instruction.
bool isskip(const std::string& l) {
    std::string t = trim(l);
    if (t.empty() || !(l[0] == ' ' || l[0] == '\t')) return false;
    size_t n = 0;
    while (n < t.size() && !std::isspace(static_cast<unsigned char>(t[n]))) ++n;
    return has(opof(t.substr(0, n)), skips);
}

// One dialect line; a native skip must be followed by a line of exactly
// one instruction, or it would skip into the middle of an expansion.
void translateline(State& st, const std::string& l) {
    int before = st.words;
    oneline(st, l);
    int made = st.words - before;
    if (st.skipfrom && made > 0) {
        if (made != 1)
            error(st, "the skip at line " + std::to_string(st.skipfrom) +
                          " skips only the first of the " + std::to_string(made) +
                          " instructions this line becomes");
        st.skipfrom = 0;
    }
    if (made > 0 && isskip(l)) st.skipfrom = st.line;
}

// Registers named from C. An extern that the program does not define
// reaches the output as an undefined NAME_; when NAME is a register of the
// target, NAME_ is made its address. An access to a register outside bank 0
// is wrapped in the bank selection, so that every line ends in bank 0: bsf
// and bcf change neither W nor a flag. Addresses taken with #NAME_ need no
// bank: FSR reaches banks 0 and 1.

// Registers the run-time keeps for itself, and why.
struct Owned {
    const char* name;
    const char* why;
};
constexpr Owned ownedregs[] = {
    {"INDF", "the stack and pointer routines move data through it"},
    {"FSR", "the stack and pointer routines load it between any two operations"},
    {"PCL", "writing it jumps, which the calls and string tables rely on"},
    {"PCLATH", "the calls and the string tables' jumps rely on it"},
    {"STATUS", "it holds the bank bits, which the code keeps at bank 0, and the flags"},
};

// The target's register table: "NAME ADDRESS" lines, "#" comments.
// Says a failure once and returns false.
bool readregtable(State& st, int useline, std::map<std::string, int>& regs) {
    const AsTarget* t = findtarget(st.opt->target);
    if (st.opt->rtdir.empty() || !t) return true;
    std::string path = st.opt->rtdir + "/" + t->regs;
    std::ifstream in(path);
    if (!in) {
        report(st, useline, "error", "cannot read the register table " + path);
        ++st.out->errors;
        return false;
    }
    std::string l;
    for (int n = 1; std::getline(in, l); ++n) {
        std::string s = trim(l.substr(0, l.find('#')));
        if (s.empty()) continue;
        size_t sp = s.find_first_of(" \t");
        std::string name = s.substr(0, sp);
        std::string addr = sp == std::string::npos ? "" : trim(s.substr(sp));
        char* endp = nullptr;
        long v = addr.size() > 2 && addr.compare(0, 2, "0x") == 0
                     ? std::strtol(addr.c_str() + 2, &endp, 16)
                     : -1;
        if (!isident(name) || name.size() > 8 || !endp || *endp || v < 0 || v > 0x1FF) {
            std::fprintf(st.diag, "%s:%d: error: bad register line '%s' (want NAME 0xADDR)\n",
                         path.c_str(), n, s.c_str());
            ++st.out->errors;
            return false;
        }
        regs[name] = static_cast<int>(v);
    }
    return true;
}

// A record as a mid-range instruction: its Op (none for option and tris),
// mnemonic and operand text. An empty mnemonic for a record that is none
// (a label, a directive, call).
struct PicLine {
    Op code = Op::none;
    std::string mnem, ops;
};
PicLine picline(const Ins& i) {
    if (i.kind != Ins::Kind::ins) return {};
    if (!i.native) {
        if (i.code == Op::none || !isnative(i.op)) return {};
        return {i.code, i.op, i.args};
    }
    // Inline assembler: the mnemonic and operands of its text, comment left out.
    std::string t = trim(i.op.substr(0, i.op.find(';')));
    size_t n = 0;
    while (n < t.size() && !std::isspace(static_cast<unsigned char>(t[n]))) ++n;
    std::string m = lower(t.substr(0, n));
    if (!isnative(m)) return {};
    return {opcode(m), m, trim(t.substr(n))};
}

// The names of extern candidates an instruction uses: global names that are
// no generated label. `file` says whether they are its register operand
// (an "f,d", "f" or "f,b" form).
std::vector<std::string> externuses(const PicLine& ins, bool& file) {
    std::vector<std::string> out;
    Form form = info(ins.code).form;
    file = form == Form::fd || form == Form::f || form == Form::fb;
    if (!file && form != Form::k) return out;
    std::string ops = file ? ins.ops.substr(0, ins.ops.find(',')) : ins.ops;
    for (const auto& w : nametokens(ops))
        if (isglobal(w) && !isgenlabel(w)) out.push_back(w);
    return out;
}

// Returns the registers named from C, each NAME_.
std::set<std::string> registers(State& st, std::vector<Ins>& code) {
    std::set<std::string> named;
    // Everything the program defines: labels and storage.
    std::set<std::string> defined;
    for (const auto& d : st.out->data) defined.insert(d.name);
    for (const Ins& i : code)
        if (i.kind == Ins::Kind::label) defined.insert(i.op);
    // The undefined names in the order of their first use.
    std::vector<std::pair<std::string, int>> order;
    std::set<std::string> seen;
    for (const Ins& i : code) {
        if (i.kind != Ins::Kind::ins) continue;
        bool file;
        for (const auto& w : externuses(picline(i), file))
            if (!defined.count(w) && seen.insert(w).second) order.push_back({w, i.src});
    }
    if (order.empty()) return named;
    std::map<std::string, int> table;
    if (!readregtable(st, order[0].second, table)) return named;
    std::map<std::string, int> resolved;  // NAME_ -> address
    for (const auto& [w, line] : order) {
        std::string name = w.substr(0, w.size() - 1);
        const Owned* own = nullptr;
        for (const Owned& r : ownedregs)
            if (name == r.name) own = &r;
        if (own) {
            report(st, line, "error",
                   "extern " + name + ": the run-time owns this register (" + own->why +
                       "); reach it only from #asm");
            ++st.out->errors;
        } else if (auto r = table.find(name); r != table.end()) {
            resolved[w] = r->second;
        } else {
            report(st, line, "error",
                   "undefined extern " + name + " (not a register of the " + st.opt->target + ")");
            ++st.out->errors;
        }
    }
    if (resolved.empty()) return named;
    for (const auto& [w, addr] : resolved) named.insert(w);
    // Wrap the banked accesses; a skip before one would skip only its bank
    // selection, and a skip on one would skip the return to bank 0.
    std::vector<Ins> out;
    out.reserve(code.size());
    int skipline = 0;
    for (const Ins& i : code) {
        PicLine ins = picline(i);
        bool file;
        int bank = 0;
        std::string reg;
        for (const auto& w : externuses(ins, file))
            if (auto r = resolved.find(w); file && r != resolved.end() && r->second >= 0x80) {
                bank = r->second >> 7;
                reg = w.substr(0, w.size() - 1);
            }
        if (bank && skipline) {
            report(st, i.src, "error",
                   "the skip at line " + std::to_string(skipline) +
                       " would skip only the bank selection of " + reg +
                       " (a register outside bank 0 takes 3 instructions)");
            ++st.out->errors;
        }
        if (bank && has(ins.code, skips)) {
            report(st, i.src, "error",
                   ins.mnem + " on " + reg +
                       ": a skip cannot test a register outside bank 0 (it would skip "
                       "the return to bank 0); select the bank in #asm");
            ++st.out->errors;
        }
        if (!ins.mnem.empty()) skipline = has(ins.code, skips) ? i.src : 0;
        if (bank & 1) out.push_back(mkins(Op::bsf, "STATUS,RP0", i.src));
        if (bank & 2) out.push_back(mkins(Op::bsf, "STATUS,RP1", i.src));
        out.push_back(i);
        if (bank & 1) out.push_back(mkins(Op::bcf, "STATUS,RP0", i.src));
        if (bank & 2) out.push_back(mkins(Op::bcf, "STATUS,RP1", i.src));
    }
    // The addresses, before the end block.
    auto at = std::find_if(out.begin(), out.end(), [](const Ins& i) {
        return i.kind == Ins::Kind::ins && !i.native && i.op == "include" &&
               i.args == "\"rt-end.inc\"";
    });
    std::vector<Ins> defs{mktext("; registers named from C", 0)};
    for (const auto& [w, addr] : resolved) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%02X", addr);
        defs.push_back(equ(w, buf, st.out->endline));
    }
    out.insert(at, defs.begin(), defs.end());
    code = std::move(out);
    return named;
}

// Hardware-stack levels used from a call of each function down: its own
// level plus the deepest call it makes; a run-time routine takes the
// levels the routines' table gives (calllevels), anything else that is not
// a function of this file one. One depth-first walk with an
// explicit stack: each function is finished once, and the deepest path is
// kept as a link to the callee that gave the depth. A call of a function
// still on the walk is recursion: warned, and counted as one level.
// Returns the depth from `root` and whether there was recursion.
struct Depth {
    int levels = 0;
    std::vector<std::string> chain;
    bool recursion = false;
};

Depth walkdepth(State& st, const std::string& root) {
    enum class Mark { fresh, active, done };
    struct Node {
        Mark mark = Mark::fresh;
        int levels = 1;
        std::string next;   // callee on the deepest path ("" for none)
        bool nextdone = false;  // the path ends at `next` (routine or recursion)
    };
    std::unordered_map<std::string, Node> nodes;
    struct Frame {
        std::string f;
        size_t call = 0;
    };
    Depth res;
    std::vector<Frame> stack{{root, 0}};
    nodes[root].mark = Mark::active;
    while (!stack.empty()) {
        Frame& fr = stack.back();
        const std::vector<Call>& calls = st.calls[fr.f];
        if (fr.call == calls.size()) {
            Node& n = nodes[fr.f];
            n.mark = Mark::done;
            stack.pop_back();
            continue;
        }
        const Call& c = calls[fr.call++];
        std::string f = fr.f;  // fr may move when a frame is pushed
        int sub;
        bool ends = true;
        if (!st.funcline.count(c.callee)) {
            sub = calllevels(c.callee);
        } else {
            Node& callee = nodes[c.callee];
            if (callee.mark == Mark::fresh) {
                callee.mark = Mark::active;
                --stack.back().call;  // come back to this call when the callee is done
                stack.push_back({c.callee, 0});
                continue;
            }
            if (callee.mark == Mark::active) {
                st.line = c.line;
                if (!st.depthreport && st.recursionwarned.insert(c.line).second)
                    warning(st, "recursion: " + f + " calls " + c.callee +
                                    " again; the call depth is not known statically");
                res.recursion = true;
                sub = 1;
            } else {
                sub = callee.levels;
                ends = false;
            }
        }
        Node& n = nodes[f];
        if (sub + 1 > n.levels) {
            n.levels = sub + 1;
            n.next = c.callee;
            n.nextdone = ends;
        }
    }
    res.levels = nodes[root].levels;
    for (std::string f = root;;) {
        res.chain.push_back(f);
        const Node& n = nodes[f];
        if (n.next.empty()) break;
        if (n.nextdone) {
            res.chain.push_back(n.next);
            break;
        }
        f = n.next;
    }
    return res;
}
// An interrupt can arrive at the deepest point of main's chain: it takes
// one level of its own, and the entry's call of isr_ starts the handler's
// chain on top. Returns whether the handler's depth is unknown (recursion).
bool handlerdepth(State& st, const Depth& main) {
    if (!st.funcline.count(handler_label)) return false;
    Depth h = walkdepth(st, handler_label);
    int levels = main.levels + 1 + h.levels;
    if (levels <= hwstack || !st.depthreport) return h.recursion;
    std::string path = "startup";
    for (const auto& f : main.chain) path += " -> " + f;
    path += ", then the interrupt";
    for (const auto& f : h.chain) path += " -> " + f;
    st.line = st.funcline[handler_label];
    error(st, "call depth " + std::to_string(levels) + " with the interrupt handler exceeds the "
                  "hardware stack of " + std::to_string(hwstack) + " levels: " + path);
    return h.recursion;
}

// A function isr is the interrupt handler: the run-time then puts its
// entry at the interrupt vector and the start code after it.
void interrupthandler(State& st) {
    if (!st.funcline.count(handler_label) || st.isrline >= st.hooks.size()) return;
    Hook& h = st.hooks[st.isrline];
    h.plain = h.counted = {equ("__RT_ISR", "1", h.src)};
}

// The startup's call of main takes the first level. Returns whether the
// depth is unknown statically (recursion), so that it is counted at run time.
// It runs twice: on the dialect's calls, before the hooks are resolved, for
// the recursion (and its warnings); then, with st.depthreport set, on the
// final code (finalcalls), where it refuses a program too deep.
bool depthcheck(State& st) {
    if (!st.funcline.count(entry_label)) return false;
    Depth d = walkdepth(st, entry_label);
    if (d.levels > hwstack && st.depthreport) {
        std::string path = "startup";
        for (const auto& f : d.chain) path += " -> " + f;
        st.line = st.funcline[entry_label];
        error(st, "call depth " + std::to_string(d.levels) + " exceeds the hardware stack of " +
                      std::to_string(hwstack) + " levels: " + path);
        return d.recursion;
    }
    return handlerdepth(st, d) || d.recursion;
}

// The calls of the final code, each counted in the function whose label
// comes before it, as the translator noted them: a compare that became a
// skip and a routine written in place take no level.
void finalcalls(State& st, const std::vector<Ins>& code) {
    st.calls.clear();
    std::string f;
    for (const Ins& i : code) {
        if (i.kind == Ins::Kind::label && isfunction(i.op)) f = i.op;
        else if (i.is(Op::call) && !f.empty()) st.calls[f].push_back({i.args, i.src});
    }
}

// Splits into lines; CR LF is decided once from the first line.
std::vector<std::string> splitlines(const std::string& text) {
    std::vector<std::string> lines;
    size_t firstnl = text.find('\n');
    bool crlf = firstnl != std::string::npos && firstnl > 0 && text[firstnl - 1] == '\r';
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string l = text.substr(start, nl - start);
        if (crlf && !l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The records with the hooks' records put in, in the variant of the build.
std::vector<Ins> resolvehooks(const State& st, bool counted) {
    std::vector<Ins> code;
    code.reserve(st.code.size() + st.hooks.size());
    size_t h = 0;
    for (size_t i = 0; i <= st.code.size(); ++i) {
        for (; h < st.hooks.size() && st.hooks[h].at == i; ++h) {
            const std::vector<Ins>& v = counted ? st.hooks[h].counted : st.hooks[h].plain;
            code.insert(code.end(), v.begin(), v.end());
        }
        if (i < st.code.size()) code.push_back(st.code[i]);
    }
    return code;
}

// The steps of translate(), in its order.

// A translation of `file` begins: nothing in `out` yet.
State begin(const std::string& file, const AsOptions& opt, Translation& out, FILE* diag) {
    out = Translation{};
    State st;
    st.file = &file;
    st.opt = &opt;
    st.out = &out;
    st.diag = diag;
    return st;
}

// The lines of `text` (a UTF-8 byte-order mark that an editor put at the
// start is no text). The compiler writes its processor include before any
// other statement (only comments and blank lines come first). A file that
// does not start that way was not written by zarvo: one error instead of
// one per line, and false.
bool readsource(State& st, const std::string& text, std::vector<std::string>& lines) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    lines = splitlines(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
    size_t first = 0;
    while (first < lines.size() && (trim(lines[first]).empty() || trim(lines[first])[0] == ';'))
        ++first;
    if (first < lines.size() && isprocinclude(lines[first])) return true;
    st.line = first == lines.size() ? 1 : static_cast<int>(first) + 1;
    error(st, first == lines.size()
                  ? std::string("not zarvo output: it holds no include '") + processor_include +
                        "'"
                  : std::string("not zarvo output: its first statement is not include '") +
                        processor_include + "'");
    return false;
}

// The head comment, then each line up to `end`. Returns the index of the
// line after it (lines.size() when there is no end).
size_t translatelines(State& st, const std::vector<std::string>& lines) {
    const AsOptions& opt = *st.opt;
    emittext(st, "; gpasm source written by zarvo-as from " + *st.file + " for the " + opt.target +
                     (opt.checked ? " (checked build)" : ""));
    size_t i = 0;
    for (; i < lines.size() && !st.ended; ++i) {
        st.line = static_cast<int>(i) + 1;
        translateline(st, lines[i]);
    }
    return i;
}

// What follows end from line `after` on, a missing end or summary line,
// and a string table longer than an 8-bit offset reaches.
void checkend(State& st, const std::vector<std::string>& lines, size_t after) {
    int last = std::max(static_cast<int>(lines.size()), 1);
    bool early = false;
    if (st.ended) {
        // gpasm stops at end: code after it (an end written inside #asm)
        // would be lost. Comments are harmless, but a summary still counts.
        for (size_t i = after; i < lines.size(); ++i) {
            std::string t = trim(lines[i]);
            if (t.empty()) continue;
            st.line = static_cast<int>(i) + 1;
            if (t[0] == ';') {
                summary(st, t);
                continue;
            }
            st.line = st.out->endline;
            error(st, "'end' ends the assembly here, but line " + std::to_string(i + 1) +
                          " follows with more text");
            early = true;
            break;
        }
    } else {
        st.line = last;
        dangling(st);
        error(st, "missing end");
    }
    if (!st.summary && !early) {
        st.line = st.ended ? st.out->endline : last;
        error(st, std::string("missing summary line ';0") + errors_tail + "'");
    }
    if (st.slots > reachslots) {
        st.line = st.out->endline;
        warning(st, "string table has " + std::to_string(st.slots) + " slots; only the first " +
                        std::to_string(reachslots) + " are reachable");
    }
}

// Frames that take no more RAM than the software stack hold bytes it
// would hold otherwise: they count toward the stack bytes the data must
// leave free.
void stackcredit(std::vector<Ins>& code, const AsOptions& opt, const OptFrames& fr) {
    if (!fr.fit || fr.bytes <= 0) return;
    std::string was = equ("__RT_MIN_STACK", std::to_string(opt.minstack), 0).op;
    int left = std::max(0, opt.minstack - fr.bytes);
    for (Ins& i : code)
        if (i.kind == Ins::Kind::text && i.op == was)
            i = equ("__RT_MIN_STACK", std::to_string(left), i.src);
}

// At -O1 and -O2, when there are no errors: the passes over each C
// function and what follows from them, in this order. False when they did
// not run. `named`: the registers named from C, whose every access the
// passes keep, as those of the globals a handler shares.
bool optimise(State& st, std::vector<Ins>& code, const std::set<std::string>& named) {
    const AsOptions& opt = *st.opt;
    if (opt.optimize <= 0 || st.out->errors != 0) return false;
    OptOptions oo;
    oo.level = opt.optimize;
    oo.volatiles = named;
    // -O1 takes compiled frames only where they take no more RAM than the
    // software stack they replace; -O2 wherever they can be had.
    oo.frames = opt.optimize >= 2 ? 2 : 1;
    oo.dump = {opt.dump, st.diag};
    OptDone done;
    // The passes over each C function, and the compiled frames (optimize.cpp).
    OptFrames fr = optimize(code, oo, &done);
    st.out->frames = fr.bytes;
    // Calls of run-time routines written in place where that saves words (reach.cpp).
    done.inlined = inlineruntime(code);
    // The last passes again, over what the routines' code shows in place.
    polish(code, oo, done);
    // The frames' bytes taken off the stack bytes the data must leave free.
    stackcredit(code, opt, fr);
    return true;
}

// The depth of the final code, from its calls as the translator noted
// them; a program too deep is refused now.
void finaldepth(State& st, const std::vector<Ins>& code) {
    finalcalls(st, code);
    st.depthreport = true;
    depthcheck(st);
}

// The records as gpasm source, each tagged with its dialect line.
void print(const std::vector<Ins>& code, Translation& out) {
    for (const Ins& i : code) {
        out.text += recordline(i);
        out.text += '\n';
        out.srcline.push_back(i.src);
    }
}

}  // namespace

const AsTarget* findtarget(const std::string& name) {
    for (const AsTarget& t : targets)
        if (name == t.name) return &t;
    return nullptr;
}

std::string targetnames() {
    std::string s;
    for (const AsTarget& t : targets) {
        if (!s.empty()) s += '|';
        s += t.name;
    }
    return s;
}

bool parseconfig(const std::string& list, AsOptions& opt, std::string& err) {
    size_t start = 0;
    std::set<std::string> seen;
    for (;;) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? comma : comma - start);
        size_t eq = item.find('=');
        // Keys and values alike in either case; each key at most once.
        std::string key = lower(item.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : lower(item.substr(eq + 1));
        if (eq == std::string::npos || key.empty()) {
            err = "'" + item + "' is not KEY=VALUE (keys: osc, wdt, pwrt)";
            return false;
        }
        if (!seen.insert(key).second) {
            err = key + " is given twice in '" + list + "'";
            return false;
        }
        if (key == "osc") {
            if (oscindex(value) < 0) {
                err = "osc=" + value + ": the oscillator is lp, xt, hs or rc";
                return false;
            }
            opt.osc = value;
        } else if (key == "wdt" || key == "pwrt") {
            if (value != "on" && value != "off") {
                err = key + "=" + value + ": use on or off";
                return false;
            }
            (key == "wdt" ? opt.wdt : opt.pwrt) = value == "on";
        } else {
            err = "unknown key '" + key + "' (keys: osc, wdt, pwrt)";
            return false;
        }
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

std::string configtext(const AsOptions& opt) {
    return "osc=" + opt.osc + ",wdt=" + (opt.wdt ? "on" : "off") +
           ",pwrt=" + (opt.pwrt ? "on" : "off");
}

bool defaultconfig(const AsOptions& opt) {
    return configtext(opt) == configtext(AsOptions{});
}

bool translate(const std::string& file, const std::string& text, const AsOptions& opt,
               Translation& out, FILE* diag) {
    State st = begin(file, opt, out, diag);
    // The lines of the .s; false, with one error, when zarvo did not write it.
    std::vector<std::string> lines;
    if (!readsource(st, text, lines)) return false;
    // Each line into records and hooks, up to end.
    size_t after = translatelines(st, lines);
    // Only comments after end; an end, a summary line, a string table in reach.
    checkend(st, lines, after);
    // The depth of the dialect's calls: recursion is warned, counted when checked.
    bool counted = depthcheck(st) && opt.checked;
    // A function isr: the run-time's interrupt entry at the vector.
    interrupthandler(st);
    // The hooks' lines put in, in the build's variant (depth counted or not).
    std::vector<Ins> code = resolvehooks(st, counted);
    // Externs that name the target's registers: banked, given their addresses.
    std::set<std::string> named = registers(st, code);
    // The passes, the run-time calls in place, the passes again (-O1, -O2).
    bool optimised = optimise(st, code, named);
    // Only the run-time routines the final code reaches (all of each library at -O0).
    placeruntime(code, PlaceOptions{optimised ? opt.optimize : 0});
    // The depth of the final code: a program too deep is refused.
    finaldepth(st, code);
    // The records as gpasm source.
    print(code, out);
    return out.errors == 0;
}

}  // namespace zarvo::tools
