// PIC16C84 target: framing, storage directives, loads, stores, stack,
// calls, jumps and the operator operations.
//
// Under TRACE each operation first writes a comment line naming itself,
// before anything else and before calling any other operation.
#include <functional>

#include "zarvo.h"
#include "dialect.h"

namespace zarvo {

namespace {

constexpr char ptrwarn[] = ";FYI: WARNING: only char ptrs are allowed\n";
constexpr char signwarn[] = ";FYI: WARNING: Signed chars are not implemented\n";
using dialect::primary;
using dialect::secondary;
using dialect::stackptr;

constexpr auto fatalmark = join(dialect::fatal_mark, "\n");

// Instruction texts with the run-time registers.
constexpr auto movprimary = join("\tmov ", primary, ", ");
constexpr auto movprimaryimm = join("\tmov ", primary, ", #");
constexpr auto toprimary = join("_\t, ", primary, "\n");
constexpr auto addstackptr = join("\tadd ", primary, ", ", stackptr, "\n");
constexpr auto testprimary = join("\tmov W, ", primary, "\n");
constexpr auto upstack = join("\tadd ", stackptr, ", #");
constexpr auto downstack = join("\tsub ", stackptr, ", #");
constexpr auto casetest = join("\tcje ", primary, ",#");
constexpr auto addop = join("add ", primary, ", ", secondary);
constexpr auto orop = join("or ", primary, ", ", secondary);
constexpr auto andop = join("and ", primary, ", ", secondary);
constexpr auto secondtow = join("mov W, ", secondary);
constexpr auto xorw = join("xor ", primary, ", W");
constexpr auto negop = join("neg ", primary);
constexpr auto notop = join("not ", primary);
constexpr auto incop = join("inc ", primary);
constexpr auto decop = join("dec ", primary);

// The include lines.
constexpr auto processorline = join("\tinclude '", dialect::processor_include, "'");
constexpr auto multline = join("\n\tinclude '", dialect::mult_lib, "'\n");
constexpr auto shiftline = join("\n\tinclude '", dialect::shift_lib, "'\n");
constexpr auto compareline = join("\n\tinclude '", dialect::compare_lib, "'\n");

// The writers of whole lines below spell the name and label forms of the
// hooks (comment, prefix, olprfix, col) out: "_" before a label number,
// "_" after a name or label.

// A call line for a run-time routine named by a constant: gcall's line and
// trace for a name known at compile time. Call lines come from these two
// writers only. The trace line names gcall on purpose: the traces of both
// writers have always read the same.
template <size_t N>
void callto(const char (&routine)[N]) {
    if (TRACE) outstr(";gcall\n");
    outlits("\tcall ", routine, "_\n");
}

// Fixed trace line.
void tr(const char* text) {
    if (TRACE) outstr(text);
}

// Trace line with the name of a symbol entry.
void trname(const char* fmt, const Symbol* sym) {
    if (!TRACE) return;
    char buf[96];
    snprintf(buf, sizeof buf, fmt, sym != nullptr ? sym->name : "");
    outstr(buf);
}

// Trace line with one or two numbers.
void trnum(const char* fmt, int a, int b = 0) {
    if (!TRACE) return;
    char buf[96];
    snprintf(buf, sizeof buf, fmt, a, b);
    outstr(buf);
}

// Loaded or stored without the pointer warning: a plain char variable.
bool chartest(const Symbol* sym) {
    return sym->ident != id_pointer && sym->type == type_char;
}

// Identifies a record's symbol in the gadd trace: 0 for none, otherwise the
// entry's index in symtab plus 1.
int symnum(const LValue* lval) {
    if (lval == nullptr || lval->sym == nullptr) return 0;
    const Symbol* first = symtab.data();
    const Symbol* end = first + symtab.size();
    const std::less<const Symbol*> before;
    if (before(lval->sym, first) || !before(lval->sym, end)) return 0;
    return static_cast<int>(lval->sym - first) + 1;
}

// The two-operand protocol with a library routine: pop the left operand
// into _secondary, call the routine, note the library it needs.
template <size_t N>
void libop(const char* trace, const char (&routine)[N], int& flag) {
    tr(trace);
    flag = 1;
    gpop();
    callto(routine);
}

// Signed comparison: the warning, then as its unsigned sister.
template <size_t N>
void signedcmp(const char* trace, const char (&routine)[N]) {
    tr(trace);
    G_lib = 1;
    outlits(signwarn);
    gpop();
    callto(routine);
}

// Step an int pointer: the target cannot, so the mark stops the assembler.
// Only a record that names its entry is the pointer itself; a subscripted
// element (no entry) keeps the pointer's pointee type, but is an int and
// steps by one.
void step(const char* trace, const char* insn, const LValue* lval) {
    tr(trace);
    ol(insn);
    if (lval != nullptr && lval->sym != nullptr && lval->pointee_type == type_int) {
        outstr(fatalmark.s);
        ol(insn);
        ol(insn);
    }
}

// A library block of the data segment.
void libblock(const char* need, const char* include) {
    outstr(need);
    ol(include);
}

}  // namespace

// ---------------------------------------------------------------------------
// Name and comment hooks: the form of labels and names for the writers
// that build a label or a name piece by piece (dumpglbs, dumplits, newfunc,
// addcase, localstatic). The writers of whole lines (jump, testjump,
// outcase, gnlabel, getloc, getmem, putmem, immedname, callto, gcall,
// dumpglbs' storage lines) spell the same form out in their constant texts,
// so that a line is one copy: a change of form changes both.

void comment() { outbyte(';'); }
void prefix() {}
void olprfix() { outbyte('_'); }
void col() { outbyte('_'); }

// ---------------------------------------------------------------------------
// Framing

void header() {
    tr(";header()\n");
    outstr(";Brenlo PIC16C84;\n;\tCoder (1.0 2/10/95)\n");
    outstr(";\tVersion 0.002 \n\n;");
    FEvers();
    nl();
    nl();
    outstr(processorline.s);
    nl();
}

// The predefined names of the original target system, kept so that
// sources testing them with #ifdef compile as they always did.
void initmac() {
    tr(";initmac()\n");
    defmac("cpm\t1");
    defmac("I8080\t1");
    defmac("RMAC\t1");
    defmac("brenlo\t1");
}

void gtext() {
    tr(";gtext()\n");
    ol("\n; **************code segment cseg*******************");
    ol("\n  org _CSEG\n");
}

// Library includes for every flag set so far, then the data segment.
void gdata() {
    tr(";gdata()\n");
    if (M_lib == 1)
        libblock("\n;*******need mult/div standard library********\n", multline.s);
    if (S_lib == 1)
        libblock("\n;*******need shift/sub standard library********\n", shiftline.s);
    if (G_lib == 1)
        libblock("\n;*******need compare standard library********\n", compareline.s);
    ol("\n\n; **************data segment dseg*******************");
    ol("\n  org _DSEG\n");
}

void prologue() {
    tr(";prologue()\n");
    ol("\n\n; Begin Function \n");
    ol("\n");
}

void trailer() {
    tr("\n;trailer()\n");
    ol("end");
    nl();
}

void defstorage() {
    tr(";defstorage()\n");
    ot("ds\t");
}

void defbyte() {
    tr(";defbyte()\n");
    ot("db ");
}

void defword() {
    tr(";defword()\n");
    ot("dw\t");
}

void ppubext(const Symbol* scptr) { trname(";ppubext(%s)\n", scptr); }

// The trace line names ppubext on purpose: it has always read so.
void fpubext(const Symbol* scptr) { trname(";ppubext(%s)\n", scptr); }

const char* inclib() { return "./"; }

// Hooks of the run after compiling: the tool chain (zarvo-as, zarvo-run)
// assembles and links, so these do nothing and report success.
int assemble([[maybe_unused]] const char* s) { return 0; }
int link() { return 0; }
void inittrace() {}
void endtrace() {}

int intsize() { return 1; }
int byteoff() { return 0; }

int galign(int t) {
    trnum(";galign(%d)\n", t);
    return t;
}

// ---------------------------------------------------------------------------
// Loads and stores

void getmem(const Symbol* sym) {
    trname(";getmem(%s)\n", sym);
    if (!chartest(sym)) outlits(ptrwarn);
    nameline(movprimary.s, sym->name, "_\n");
}

// Address of a local: a local static by its label, a stack object by its
// distance above the current stack pointer.
void getloc(const Symbol* sym) {
    trname(";getloc(%s)\n", sym);
    immed();
    if (sym->storage == stor_local_static) {
        numline("_", sym->label, "_\n");
    } else {
        numline("", wrap16(sym->value - stkp), "\n");
        outlits(addstackptr.s);
    }
}

void putmem(const Symbol* sym) {
    trname(";putmem(%s)\n", sym);
    if (!chartest(sym)) outlits(ptrwarn);
    nameline("\tmov ", sym->name, toprimary.s);
}

// Store through the address the caller pushed before the value.
void putstk(int typeobj) {
    trnum(";putstk(%d)\n", typeobj);
    gpop();
    if (typeobj != type_char) outlits(ptrwarn);
    callto("_putstk");
}

void indirect(int typeobj) {
    trnum(";indirect(%d)\n", typeobj);
    if (typeobj != type_char) outlits(ptrwarn);
    callto("_indr");
}

void swap() {
    tr(";swap\n");
    callto("_swap");
}

// The caller writes the operand and ends the line.
void immed() {
    tr(";immed()\n");
    outlits(movprimaryimm.s);
}

// Nothing in the compiler calls it; kept as part of the operation set (the
// unit tests hold its output), and its trace names immed on purpose.
void immed_nopound() {
    tr(";immed()\n");
    outlits(movprimary.s);
}

// ---------------------------------------------------------------------------
// Stack, calls and jumps

void gpush() {
    tr(";gpush\n");
    callto("_push");
    stkp = wrap16(stkp - 1);
}

void gpop() {
    tr(";gpop\n");
    callto("_pop");
    stkp = wrap16(stkp + 1);
}

void swapstk() {
    tr(";swapstk\n");
    callto("_swaps");
}

// The one writer of call lines.
void gcall(const char* sname) {
    tr(";gcall\n");
    nameline("\tcall ", sname, "_\n");
}

void gret() {
    tr(";gret\n");
    ol("ret");
}

// A call through a computed address cannot be generated on this target.
void callstk() {
    tr(";callstk\n");
    outstr(fatalmark.s);
}

void jump(int label) {
    trnum(";jump(%d)\n", label);
    numline("\tjmp _", label, "_\n");
}

void testjump(int label, int ft) {
    trnum(";testjump(%d,%d)\n", label, ft);
    outlits(testprimary.s);
    if (ft != 0)
        numline("\tjnz _", label, "_\n");
    else
        numline("\tjz _", label, "_\n");
}

// Moves _stackptr to the level wanted; the caller stores the new level.
int16_t modstk(int newstkp) {
    const int16_t level = wrap16(newstkp);
    trnum(";modstk(%d)\n", level);
    const int k = galign(wrap16(level - stkp));
    if (k > 0)
        numline(upstack.s, k, "\n");
    else if (k < 0)
        numline(downstack.s, -k, "\n");
    return level;
}

void gjcase(int label) {
    tr(";gjcase()\n");
    jump(label);
}

// One line of a switch's case table: compare-and-jump, or the final jump
// to the default label.
void outcase(int typ, int value, int label) {
    tr(";outcase()\n");
    if (typ == case_test) {
        numline(casetest.s, wrap16(value), "");
        numline(", _", label, "_\n");
    } else if (typ == case_default) {
        numline("\tjmp _", label, "_\n");
    }
}

// Argument count, as a comment to the assembler.
void gnargs(int d) {
    trnum(";gnargs(%d)\n", d);
    numline("\t;;(# args passed) mov W, #", wrap16(d), "\n");
}

// ---------------------------------------------------------------------------
// Operators. Two-operand ones find the left operand on the stack and the
// right one in _primary, and leave the result in _primary.

// A number on the left of an int pointer is scaled to int units; gaslint
// writes no instruction here, but the exchanges stay.
void gadd(const LValue* lval, const LValue* lval2) {
    trnum(";gadd(%d, %d)\n", symnum(lval), symnum(lval2));
    gpop();
    const bool leftnum = lval == nullptr || lval->pointee_type == 0;
    if (lval2 != nullptr && lval2->pointee_type == type_int && leftnum) {
        swap();
        gaslint();
        swap();
    }
    ol(addop.s);
}

void gsub() { libop(";gsub()\n", "_sub", S_lib); }
void gmult() { libop(";gmult()\n", "_mul", M_lib); }
void gdiv() { libop(";gdiv()\n", "_div", M_lib); }

// The division leaves the remainder in _secondary.
void gmod() {
    tr(";gmod()\n");
    M_lib = 1;
    gdiv();
    swap();
}

void gor() {
    tr(";gor()\n");
    gpop();
    ol(orop.s);
}

void gxor() {
    tr(";gxor()\n");
    gpop();
    ol(secondtow.s);
    ol(xorw.s);
}

void gand() {
    tr(";gand()\n");
    gpop();
    ol(andop.s);
}

void gasr() { libop(";gasr()\n", "_asr", S_lib); }
void gasl() { libop(";gasl()\n", "_asl", S_lib); }

void gneg() {
    tr(";gneg()\n");
    ol(negop.s);
}

// Normalised to 0 or 1 first, so that flipping the low bit is a true not.
void glneg() {
    tr(";glneg()\n");
    gbool();
    ol("mov W, #1");
    ol(xorw.s);
}

void gcom() {
    tr(";gcom()\n");
    ol(notop.s);
}

void gbool() {
    tr(";gbool()\n");
    G_lib = 1;
    callto("_bool");
}

void ginc(const LValue* lval) { step(";ginc()\n", incop.s, lval); }
void gdec(const LValue* lval) { step(";gdec()\n", decop.s, lval); }

void geq() { libop(";geq()\n", "_geq", G_lib); }
void gne() { libop(";gne()\n", "_gne", G_lib); }
void glt() { signedcmp(";glt()\n", "_glt"); }
void gle() { signedcmp(";gle()\n", "_gle"); }
void ggt() { signedcmp(";ggt()\n", "_ggt"); }
void gge() { signedcmp(";gge()\n", "_gge"); }
void gult() { libop(";gult()\n", "_gult", G_lib); }
void gule() { libop(";gule()\n", "_gule", G_lib); }
void gugt() { libop(";gugt()\n", "_gugt", G_lib); }
void guge() { libop(";guge()\n", "_guge", G_lib); }

// An int is one unit on this target: scaling writes no instruction.
void gaslint() { tr(";gaslint()\n"); }
void gasrint() { tr(";gasrint()\n"); }

}  // namespace zarvo
