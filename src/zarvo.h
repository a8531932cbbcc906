// zarvo: one-pass compiler for a small C subset, writing PIC16C84 assembler.
//
// Shared state, table limits and codes. All shared state is global and
// lives in fixed tables; each module implements the functions of its
// section below. The globals are defined in src/driver/data.cpp, except the
// output buffer, which src/codegen/gen.cpp owns beside the primitives that
// fill it. Three modules also keep file-level caches that nothing else sees
// and that hold no state of their own (each is rebuilt or checked before
// use): the symbol index (src/decl/sym.cpp), the macro filter
// (src/preproc/preproc.cpp) and the input stream's buffer
// (src/driver/io.cpp). src/driver/io.cpp also keeps the temporary name of
// the output being written, for its signal handler.
//
// Lifetimes: resetrun() (src/driver/data.cpp) sets the run-wide state at
// the start of zmain; resetfile() (src/driver/main.cpp) sets the per-file
// tables before each source file; newfunc() (src/decl/function.cpp) sets
// the per-function state. Each global below names the reset that owns it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace zarvo {

// ---------------------------------------------------------------------------
// Limits

constexpr int linemax = 149;           // characters in a source line
constexpr int linesize = linemax + 1;  // line buffers with their NUL
constexpr int mpmax = linemax;         // characters kept in a rewritten line
constexpr int namemax = 8;             // significant characters of a name
constexpr int namesize = namemax + 1;  // name buffers with their NUL

constexpr int symsiz = 14;      // bytes an entry counts in "global pool:"
constexpr int symtbsz = 200;    // entries of the symbol table
constexpr int numglbs = 150;    // global area: entries 0 .. 149
constexpr int glb_limit = numglbs;
constexpr int loc_start = 151;  // local area: entries 151 .. 198
constexpr int loc_limit = 199;

constexpr int macqsize = 1000;  // bytes of the macro table
constexpr int macmax = macqsize - 1;
constexpr int maxpasses = 64;   // rewriting passes over one line

constexpr int litabsz = 2000;   // bytes of the literal pool
constexpr int litmax = litabsz - 1;

constexpr int wsmax = 14;       // nested loops and switches
constexpr int swstsz = 100;     // open case labels
constexpr int maxincl = 3;      // open include files

// Nesting of statements and expressions. The heaviest level (a call or a
// parenthesis, about 17 parser frames) makes 200 levels take some 420 KiB
// of stack in the sanitizer build, well within a 1 MiB stack.
constexpr int nestmax = 200;

// ---------------------------------------------------------------------------
// Codes

// Identity of a symbol.
enum Ident : uint8_t {
    id_none = 0,
    id_variable = 1,
    id_array = 2,
    id_pointer = 3,
    id_function = 4,
};

// Base type of a symbol; also the object type of an expression record.
enum Type : uint8_t {
    type_none = 0,
    type_char = 1,
    type_int = 2,
};

// Storage class of a symbol.
enum Storage : uint8_t {
    stor_none = 0,
    stor_public = 1,
    stor_auto = 2,
    stor_extern = 3,
    stor_static = 4,
    stor_local_static = 5,
    stor_auto_keyword = 6,
};

// Statement codes kept in lastst.
enum Stmt : int {
    st_none = 0,
    st_if = 1,
    st_while = 2,
    st_return = 3,
    st_break = 4,
    st_continue = 5,
    st_asm = 6,
    st_expr = 7,
    st_do = 8,
    st_for = 9,
    st_switch = 10,
};

// The func argument of statement() and compound(): where the block stands.
enum Block : int {
    blk_inner = 0,   // any nested statement or block
    blk_body = 1,    // the function body
    blk_branch = 2,  // an if branch: doif releases its locals
};

// The value of a function's symbol entry: 0 while it is only called,
// fn_defined once its definition has been read.
constexpr int fn_defined = 4;

// The line kinds of outcase().
enum CaseLine : int {
    case_test = 0,     // compare with a case value and jump to its label
    case_default = 1,  // the final jump, to the default label
};

// Kinds of loop-stack entries.
enum WsKind : int16_t {
    ws_while = 0,
    ws_for = 1,
    ws_do = 2,
    ws_switch = 3,
};

// 16-bit two's complement wrap of an int.
constexpr int16_t wrap16(int v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned>(v) & 0xFFFFu));
}

// ---------------------------------------------------------------------------
// Shared records

// Symbol entry. `value` reads back as a signed 16-bit number (glint).
// `units` is the storage size of an automatic local or argument, in units,
// so that sizeof can report it (value holds the stack offset there).
// `label` is the full label number of a local static's storage, which
// may not fit the 16-bit value.
struct Symbol {
    char name[namesize];
    uint8_t ident;
    uint8_t type;
    uint8_t storage;
    int16_t value;
    int16_t units;
    int label;
};

// Expression record.
struct LValue {
    Symbol* sym;            // designated symbol, or nullptr
    int16_t indirect_type;  // 0: reached by name; 1/2: address in _primary
    int16_t pointee_type;   // type pointed to when the value is a pointer
};

// Loop-stack entry. A switch uses three of the label words under other
// names: test_lab is its case_base (swstp when it began: its first case
// entry), incr_lab its default_lab (the default label, the exit label until
// a default is seen) and body_lab its table_lab (the case table's label);
// the accessors below give them those names.
// Label numbers are kept as int, like nxtlab, so that they never wrap.
struct WsEntry {
    int saved_locptr;
    int16_t saved_stkp;
    int16_t kind;
    int test_lab;
    int incr_lab;
    int body_lab;
    int exit_lab;
    int16_t case_stkp;      // stack level of the body's case labels
    int16_t case_level_set; // 1 once a case label fixed case_stkp
};

inline int& case_base(WsEntry& e) { return e.test_lab; }
inline int& default_lab(WsEntry& e) { return e.incr_lab; }
inline int& table_lab(WsEntry& e) { return e.body_lab; }

// ---------------------------------------------------------------------------
// Globals (src/driver/data.cpp)

// Options (resetrun): aflag writes the argument count of calls (cleared by
// -A), cflag stops before linking (-C), sflag before assembling (-S), ctext
// copies source lines into the output as comments (-T; also switched by $C
// and $-C in comments), TRACE writes a trace line per code operation (-R).
extern int aflag, cflag, sflag, ctext, TRACE;
// errs: some file of the run failed (resetrun). errfile: the current file
// failed (resetrun; zmain clears it before each file).
extern int errs, errfile;
// The run-time libraries the code needs: multiply/divide, shift/subtract,
// compare. Set by the operations; only resetrun clears them, so a later
// file of one run still includes what an earlier one needed.
extern int M_lib, S_lib, G_lib;

// Source input (src/driver/io.cpp).
extern std::array<char, linesize> line;   // the current line (resetrun, kill)
extern int lptr;                          // position in line
extern std::array<char, linesize> mline;  // the line being rewritten by cpp
extern int mptr;                          // position in mline
extern std::string fname;       // source name, then the output name (openin)
extern FILE* input;             // the source (resetrun; openin, closein)
extern FILE* input2;            // innermost include file, or nullptr (resetfile)
extern std::array<FILE*, maxincl> inclstk;  // the files below input2 (resetfile)
extern int inclsp;              // entries in inclstk (resetfile)
extern int inputeof;            // end of input of the main source (resetfile)
extern int filestart;           // the next line read is the first of its file,
                                // where a byte-order mark is skipped (resetrun;
                                // openin, doinclude; finline clears it)
extern int linecnt;             // raw lines read in the run, never reset: it
                                // only tells that the parser moved on
extern FILE* output;            // the output file, or stdout for a moment
                                // while error() writes (resetrun; openout)
extern int cmode;               // 0 inside #asm: lines are not rewritten (resetfile)

// Diagnostics.
extern int64_t errcnt;          // errors in the current file (resetfile); 64 bits:
                                // the count never wraps
extern int ncmp;                // open compound statements (resetfile)

// Output and labels.
extern int nxtlab;              // next label number (resetfile); wider than
                                // 16 bits: labels never wrap
extern int litlab;              // label of the string table (resetfile)

// Symbol table (resetfile).
extern std::array<Symbol, symtbsz> symtab;
extern int glbptr;              // index of the next free global entry
extern int rglbptr;             // first entry after the reserved globals
                                // memory and stack (set by the predefinitions)
extern int locptr;              // index of the next free local entry (also
                                // newfunc, and each block at its end)

// Macro table: name and value strings (src/preproc/preproc.cpp).
extern std::array<char, macqsize> macq;
extern int macptr;              // bytes in use (resetrun; each file restores
                                // it to macmark)
extern int macmark;             // the bytes of the command line's -D (set
                                // after the options)
extern std::array<char, macqsize> macsave;  // table bytes below the mark

// Conditional compilation (resetfile): open #ifdef levels, and the level
// whose false branch is being skipped (0: none).
extern int iflevel, skiplevel;

// Literal pool: the bytes of the string literals, each ending in 0 (resetfile).
extern std::array<char, litabsz> litq;
extern int16_t litptr;
extern std::array<char, 2> quote;   // a double quote as a text, for match (resetfile)

// Statements.
extern int lastst;              // code (Stmt) of the last statement (resetfile)
// The stack level relative to the function's entry, in units (resetfile,
// newfunc). Two conventions write it: gpush and gpop change it themselves;
// modstk moves _stackptr and returns the new level for the caller to
// store. return, break and continue deliberately do not store it: the code
// after them is unreachable, and the enclosing statement's level stays in
// force for the text that follows.
extern int16_t stkp;
extern int fexitlab;            // label of the function's common exit (newfunc)
extern int16_t argstk, argtop;  // argument units still undeclared, and all
                                // of them (newfunc)
extern int16_t bodystkp;        // stack level after the body's own locals
                                // (statement with blk_body)
extern int bodylocptr;          // locptr after the body's own locals (idem)

// Loop stack and case table (resetfile).
extern std::array<WsEntry, wsmax> ws;
extern int wsptr;               // entries in use
extern std::array<int16_t, swstsz> swstcase;   // case values of the open switches
extern std::array<int, swstsz> swstlab;        // their labels
extern int swstp;               // entries in use

// Nesting guard (resetfile; see nestin in src/expr/expr.cpp).
extern int nestdepth;           // statement and expression levels entered
extern int nestfull;            // set while an overflow is being unwound

// Resets every run-wide switch and flag to its state at program start.
void resetrun();

// ---------------------------------------------------------------------------
// Driver (src/driver/main.cpp)

int zmain(int argc, char** argv);   // the whole run; returns the exit status
[[noreturn]] void usage();
int ftypeof(const char* name);
void parse();
int dodcls(int stclass);
void FEvers();
void dumplits();
void dumpglbs();
void errorsummary();

// ---------------------------------------------------------------------------
// Source input (src/driver/io.cpp)

// openin and openout say on the console that a file cannot be opened or
// created, and on the error stream which file and why.
int openin(const char* name);
int openout();
// Puts the output in place whole, or on a failed write leaves no output.
void closeout();
void outfname(std::string& name);
int checkname(const std::string& name);
void kill();
void finline();
// ch, nch and gch: src/lex/scan.h.
int inchar();
int inbyte();
void pl(const char* text);

// ---------------------------------------------------------------------------
// Diagnostics (src/driver/error.cpp)

void error(const char* ptr);
void doerror(const char* ptr);

// ---------------------------------------------------------------------------
// Lexical scanning (src/lex/lex.cpp)

// Skips blanks and tabs, fetching preprocessed lines while the current one
// is used up; stops at the end of input with the current character 0.
// blanks itself is inline (src/lex/scan.h); blanksrest does the rest.
void blanksrest();
int streq(const char* str1, const char* str2);
int sstreq(const char* str1);
int astreq(const char* str1, const char* str2, int len);
// match and amatch: src/lex/scan.h.
int alpha(int c);
int numeric(int c);
int an(int c);
void ns();
void needbrack(const char* str);
int endst();
void junk();
int skiptostop();   // skips to the next bracket or ";", returns it

// ---------------------------------------------------------------------------
// Preprocessor (src/preproc/preproc.cpp)

void preprocess();
int ifline();
void doifdef(int ifdef);
void noiferr();
int cpp();
int keepch(int c);
void toggle(int name, int onoff);
int putmac(int c);
int findmac(const char* sname);
void delmac(int mp);
void addmac();
void defmac(const char* s);
void dodefine();
void doundef();
void doinclude();
FILE* fixiname();
void doasm();

// ---------------------------------------------------------------------------
// Symbols and declarations (src/decl/sym.cpp)

Symbol* findglb(const char* sname);
Symbol* findloc(const char* sname);
Symbol* addglb(const char* sname, int id, int typ, int value, int stor);
Symbol* addloc(const char* sname, int id, int typ, int value, int stclass);
int symname(char* sname);
// Takes the run of letters, digits and underscores at the current position,
// keeping its first namemax characters; returns how many were kept.
int takename(char* sname);
void illname();
void multidef(const char* sname);
int16_t glint(const Symbol* syment);
void declglb(int typ, int stor);
void declloc(int typ, int stclass);
int needsub();

// ---------------------------------------------------------------------------
// Function definitions (src/decl/function.cpp)

void newfunc();
void getarg(int t);

// ---------------------------------------------------------------------------
// Statements (src/stmt/stmt.cpp)

// statement: "{" compound | stst   (func: a Block; blk_body requires the "{")
int statement(int func);
// compound: { declaration } { stst } "}"
void compound(int func);
// stst: if | while | switch | do | for | return | break | continue | ";" | case | default
//       | "#asm" | "{" compound | expression ";"
void stst();
// stdecl: ("register" | "auto" | "static") doldcls | doldcls
int stdecl();
// doldcls: ("char" | "int") declloc ";"
int doldcls(int stclass);
// doif: "if" "(" expression ")" statement [ "else" statement ]
void doif();
// dowhile: "while" "(" expression ")" statement
void dowhile();
// dodo: "do" statement "while" "(" expression ")" ";"
void dodo();
// dofor: "for" "(" [ expression ] ";" [ expression ] ";" [ expression ] ")" statement
void dofor();
// doreturn: "return" [ expression ] ";"
void doreturn();
// dobreak: "break" ";"
void dobreak();
// docont: "continue" ";"
void docont();
// doswitch: "switch" "(" expression ")" statement   then the case table (dumpsw)
void doswitch();
// docase: "case" (number | character constant) ":"
void docase();
// dodefault: "default" ":"
void dodefault();
void dumpsw(WsEntry* entry);

// ---------------------------------------------------------------------------
// Loop stack and case table (src/stmt/while.cpp)

void addwhile(const WsEntry* ptr);
void delwhile();
WsEntry* readwhile();
WsEntry* findwhile();
WsEntry* readswitch();
void addcase(int val);

// ---------------------------------------------------------------------------
// Expression levels (src/expr/expr.cpp)

// expression: heir1 { "," heir1 }   (comma 0: one heir1 only)
void expression(int comma);
// heir1: heir1a [ ("=" | "+=" | "-=" | "*=" | "/=" | "%=" | ">>=" | "<<=" | "&=" | "^=" | "|=") heir1 ]  store
int heir1(LValue* lval);
// heir1a: heir1b [ "?" heir1b ":" heir1a ]  testjump/jump
int heir1a(LValue* lval);
// heir1b: heir1c { "||" heir1c }  testjump/gbool
int heir1b(LValue* lval);
// heir1c: heir2 { "&&" heir2 }  testjump/gbool
int heir1c(LValue* lval);
// heir2: heir3 { "|" heir3 }  gor
int heir2(LValue* lval);
// heir3: heir4 { "^" heir4 }  gxor
int heir3(LValue* lval);
// heir4: heir5 { "&" heir5 }  gand
int heir4(LValue* lval);
// heir5: heir6 { ("==" | "!=") heir6 }  geq/gne
int heir5(LValue* lval);
// heir6: heir7 { ("<" | "<=" | ">" | ">=") heir7 }  glt/gle/ggt/gge; gult/gule/gugt/guge with a pointer
int heir6(LValue* lval);
// heir7: heir8 { ("<<" | ">>") heir8 }  gasl/gasr
int heir7(LValue* lval);
// heir8: heir9 { ("+" | "-") heir9 }  gadd/gsub, gaslint/gasrint for int pointers
int heir8(LValue* lval);
// heir9: heir10 { ("*" | "/" | "%") heir10 }  gmult/gdiv/gmod
int heir9(LValue* lval);
// heir10: ("++" | "--") heir10 | ("-" | "~" | "!" | "*" | "&") heir10 | heir11 [ "++" | "--" ]
//         ginc/gdec, gneg/gcom/glneg, indirect, immedname
int heir10(LValue* lval);
// heir11: primary { "[" expression "]" | "(" [ heir1 { "," heir1 } ] ")" }  gadd, callfunction
int heir11(LValue* lval);
// Nesting guard for statements and expressions: nestin() enters one level
// and returns 0 when the level is too deep (the caller then unwinds at once
// and still calls nestout()); nestout() leaves the level.
int nestin();
void nestout();
// A closing bracket: needbrack, or a quiet match while nestfull is set.
void closebrack(const char* str);

// ---------------------------------------------------------------------------
// Primaries (src/expr/primary.cpp)

// primary: "(" heir1 ")" | "sizeof" "(" type-or-name ")" | name | constant
int primary(LValue* lval);
int constant(int16_t* val);
int number(int16_t* val);
int pstr(int16_t* val);
int qstr(int16_t* val);
int spechar();
int dbltest(const LValue* left, const LValue* right);
void result(LValue* left, const LValue* right);
void callfunction(Symbol* ptr);
void needlval();
void immedname(const Symbol* sym);   // immediate load of a global's address

// ---------------------------------------------------------------------------
// Output primitives, labels, loads and stores (src/codegen/gen.cpp)

// The output buffer and its inline writers (outlits, nameline, numline,
// outstr, ol, ...) are in src/codegen/out.h.
void outdec(int number);
void onum(int num);
int getlabel();
void printlabel(int label);
void gnlabel(int nlab);
void glabel(const char* lab);
void rvalue(LValue* lval);
void store(LValue* lval);
void test(int label, int ft);

// ---------------------------------------------------------------------------
// Target operations (src/codegen/codepic.cpp)

void comment();
void prefix();
void olprfix();
void col();
void header();
void initmac();
void gtext();
void gdata();
void prologue();
void trailer();
void defstorage();
void defbyte();
void defword();
void ppubext(const Symbol* scptr);
void fpubext(const Symbol* scptr);
const char* inclib();
int assemble(const char* s);
int link();
void inittrace();
void endtrace();
int intsize();
int byteoff();
int galign(int t);

void getmem(const Symbol* sym);
void getloc(const Symbol* sym);
void putmem(const Symbol* sym);
void putstk(int typeobj);
void indirect(int typeobj);
void swap();
void immed();
void immed_nopound();
void gpush();
void gpop();
void swapstk();
void gcall(const char* sname);
void gret();
void callstk();
void jump(int label);
void testjump(int label, int ft);
int16_t modstk(int newstkp);
void gjcase(int label);
void outcase(int typ, int value, int label);
void gnargs(int d);

void gadd(const LValue* lval, const LValue* lval2);
void gsub();
void gmult();
void gdiv();
void gmod();
void gor();
void gxor();
void gand();
void gasr();
void gasl();
void gneg();
void glneg();
void gcom();
void gbool();
void ginc(const LValue* lval);
void gdec(const LValue* lval);
void geq();
void gne();
void glt();
void gle();
void ggt();
void gge();
void gult();
void gule();
void gugt();
void guge();
void gaslint();
void gasrint();

}  // namespace zarvo

// The fast paths of the scanner and of the output buffer, inline in every
// caller.
#include "lex/scan.h"
#include "codegen/out.h"
