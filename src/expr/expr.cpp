// Expression levels: the comma list, assignment, ?:, || and &&, the
// two-operand levels, the prefix and postfix operators, subscripts and
// calls, and the nesting guard that bounds their recursion.
#include <span>
#include <utility>

#include "zarvo.h"

namespace zarvo {

namespace {

// A record that designates nothing: what a level hands back when it has
// not parsed its operand.
void clearrec(LValue* lval) {
    lval->sym = nullptr;
    lval->indirect_type = 0;
    lval->pointee_type = 0;
}

// Writes the definition line of a generated label.
void placelabel(int label) { gnlabel(label); }

// Reports a fault of the expression unless an overflow of the nesting is
// being unwound: the text is then in disorder and one report is enough.
void experror(const char* msg) {
    if (!nestfull) error(msg);
}

// After a nesting overflow: skips the text that is left of the construct
// being parsed, up to the end of the statement. Brackets opened in the
// skipped text are skipped with their closers; the skip stops before a ";"
// or a closing bracket that the skipped text did not open, or at the end of
// input, so that the enclosing levels can take their own closers.
void nestskip() {
    int depth = 0;
    for (;;) {
        const int c = skiptostop();
        if (c == 0) return;
        if (depth == 0 && (c == ';' || c == ')' || c == ']' || c == '}')) return;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        gch();
    }
}

// A right operand: parsed at the level `next` and fetched when it is still
// an unfetched object.
[[gnu::always_inline]] inline void operand(int (*next)(LValue*), LValue* lval2) {
    if (next(lval2)) rvalue(lval2);
}

// The current character is c and the next one is none of those in `not2`.
inline int single(int c, const char* not2) {
    if (ch() != c) return 0;
    for (const char* p = not2; *p; ++p)
        if (nch() == *p) return 0;
    return 1;
}

// The text begins with the two characters a and b (as sstreq compares).
inline bool at2(char a, char b) { return line[lptr] == a && line[lptr + 1] == b; }

// ---------------------------------------------------------------------------
// The two-operand levels as data. Each level heir2 .. heir9 is one table of
// its operators read by one loop (binlevel): the left operand comes from
// the next level, and for each operator found the loop pushes the left
// value, parses the right one at the next level and writes the operation.

// How an operator's text is compared with the source. The comparisons
// differ in how they read a byte above 7 bits, which can reach the parser
// on a line the preprocessor does not rewrite (one starting with "#").
enum Fit : uint8_t {
    // The raw bytes of the text, then no raw byte of notnext after them.
    fit_exact,
    // One character as ch() reads it (without its high bit), and no
    // character of notnext after it as nch() reads it.
    fit_char,
    // One character as ch() reads it, unless the raw text is that
    // character followed by one of notnext (a shift, for "<" and ">").
    fit_relchar,
    // The first operator of the level as fit_char; every further one by its
    // raw byte alone, notnext unchecked: after a first "+", the "+" of a
    // "+=" is taken as another one. The operand after it then fails.
    fit_lead,
};

// The pointer cases of an operation.
enum PtrCase : uint8_t {
    ptr_none,     // code alone
    ptr_compare,  // a pointer on either side compares unsigned: ucode
    ptr_add,      // int pointer scaling, gadd, the record of the result
    ptr_sub,      // as ptr_add with gsub; two int pointers scale back
};

struct BinOp {
    const char* text;     // the operator
    const char* notnext;  // characters that must not follow it (see Fit)
    Fit fit;
    void (*code)();       // the operation; gadd, which takes the records, is ptrcase's
    PtrCase ptrcase;
    void (*ucode)();      // ptr_compare: the unsigned operation
};

struct Level {
    std::span<const BinOp> ops;   // tried in order, the first that fits is taken
    int (*next)(LValue*);         // the level of both operands
    bool blanksafter;             // blanks skipped between the operator and the push
};

constexpr BinOp orops[] = {{"|", "|=", fit_char, gor, ptr_none, nullptr}};
constexpr BinOp xorops[] = {{"^", "=", fit_char, gxor, ptr_none, nullptr}};
constexpr BinOp andops[] = {{"&", "&=", fit_char, gand, ptr_none, nullptr}};
constexpr BinOp eqops[] = {
    {"==", "", fit_exact, geq, ptr_none, nullptr},
    {"!=", "", fit_exact, gne, ptr_none, nullptr},
};
constexpr BinOp relops[] = {
    {"<=", "", fit_exact, gle, ptr_compare, gule},
    {">=", "", fit_exact, gge, ptr_compare, guge},
    {"<", "<", fit_relchar, glt, ptr_compare, gult},
    {">", ">", fit_relchar, ggt, ptr_compare, gugt},
};
constexpr BinOp shiftops[] = {
    {">>", "=", fit_exact, gasr, ptr_none, nullptr},
    {"<<", "=", fit_exact, gasl, ptr_none, nullptr},
};
constexpr BinOp addops[] = {
    {"+", "=", fit_lead, nullptr, ptr_add, nullptr},
    {"-", "=", fit_lead, gsub, ptr_sub, nullptr},
};
constexpr BinOp mulops[] = {
    {"*", "=", fit_lead, gmult, ptr_none, nullptr},
    {"/", "=", fit_lead, gdiv, ptr_none, nullptr},
    {"%", "=", fit_lead, gmod, ptr_none, nullptr},
};

// The shift level has always skipped the blanks after its operator before
// the push: a listing line (-T) of a line that ends at the operator then
// comes before the push, where the other levels write it after.
constexpr Level orlevel{orops, heir3, false};
constexpr Level xorlevel{xorops, heir4, false};
constexpr Level andlevel{andops, heir5, false};
constexpr Level eqlevel{eqops, heir6, false};
constexpr Level rellevel{relops, heir7, false};
constexpr Level shiftlevel{shiftops, heir8, true};
constexpr Level addlevel{addops, heir9, false};
constexpr Level mullevel{mulops, heir10, false};

// An operator's text or its set of characters that must not follow, as a
// value made at compile time (only constexpr objects and template
// arguments are made of it): the tests below unroll over its characters,
// each compared with a constant.
struct OpChars {
    char c[4]{};
    int n = 0;
    constexpr OpChars(const char* s) {
        for (; s[n]; ++n) c[n] = s[n];   // more than four do not compile
    }
};

// The raw bytes at p are those of t.
template <OpChars t, size_t... k>
[[gnu::always_inline]] inline bool rawis(const char* p, std::index_sequence<k...>) {
    return ((p[k] == t.c[k]) && ...);
}

// c is one of the characters of set.
template <OpChars set, size_t... k>
[[gnu::always_inline]] inline bool among(int c, std::index_sequence<k...>) {
    return ((c == set.c[k]) || ...);
}

template <OpChars set>
[[gnu::always_inline]] inline bool among(int c) {
    return among<set>(c, std::make_index_sequence<set.n>{});
}

// Does the operator i of the level stand at the current position (after
// blanks)? `first` is set for the test that decides whether the level has
// an operator at all.
template <const Level& lv, size_t i, bool first>
[[gnu::always_inline]] inline bool fits() {
    constexpr const BinOp& op = lv.ops[i];
    constexpr OpChars text{op.text};
    constexpr OpChars notnext{op.notnext};
    const char* p = line.data() + lptr;
    if constexpr (op.fit == fit_exact) {
        return rawis<text>(p, std::make_index_sequence<text.n>{}) && !among<notnext>(p[text.n]);
    } else if constexpr (op.fit == fit_relchar) {
        return ch() == text.c[0] && !(p[0] == text.c[0] && among<notnext>(p[1]));
    } else if constexpr (op.fit == fit_lead && !first) {
        return p[0] == text.c[0];
    } else {
        return ch() == text.c[0] && !among<notnext>(nch());
    }
}

// Whether an operator of the level stands here, as the test for a first
// operator reads them; unrolled over the table at compile time.
template <const Level& lv, size_t i = 0>
[[gnu::always_inline]] inline bool anyop() {
    if constexpr (i == lv.ops.size()) {
        return false;
    } else {
        return fits<lv, i, true>() || anyop<lv, i + 1>();
    }
}

// Characters the operator i of the level takes from the line when found.
template <const Level& lv, size_t i>
constexpr int oplen() {
    constexpr const BinOp& op = lv.ops[i];
    constexpr OpChars text{op.text};
    return op.fit == fit_exact ? text.n : 1;
}

// Writes the operation of op on the pushed left value and the right value
// in _primary. A compound assignment takes the same operations, but only
// the two-operand "-" scales a difference of int pointers back (gasrint).
[[gnu::always_inline]] inline void operate(const BinOp& op, LValue* lval, LValue* lval2, bool compound) {
    switch (op.ptrcase) {
    case ptr_none:
        op.code();
        return;
    case ptr_compare:
        if (lval->pointee_type || lval2->pointee_type)
            op.ucode();
        else
            op.code();
        return;
    case ptr_add:
    case ptr_sub:
        if (dbltest(lval, lval2)) gaslint();
        if (op.ptrcase == ptr_add) {
            gadd(lval, lval2);
        } else {
            op.code();
            if (!compound && lval->pointee_type == type_int && lval2->pointee_type == type_int)
                gasrint();
        }
        result(lval, lval2);
        return;
    }
}

// One turn of the loop: the first operator of the level that stands here
// (tried in table order, each with its operation known at compile time),
// its right operand and its operation. Returns false when none stands here.
template <const Level& lv, size_t i = 0>
[[gnu::always_inline]] inline bool binstep(LValue* lval, LValue* lval2) {
    if constexpr (i == lv.ops.size()) {
        return false;
    } else {
        constexpr const BinOp& op = lv.ops[i];
        if (!fits<lv, i, false>()) return binstep<lv, i + 1>(lval, lval2);
        lptr += oplen<lv, i>();
        if (lv.blanksafter) blanks();
        gpush();
        operand(lv.next, lval2);
        operate(op, lval, lval2, false);
        return true;
    }
}

// The one loop of the two-operand levels, entered on the first operator:
// left to right, so that a chain groups to the left. Kept out of line so
// that the way through a level without an operator stays short.
template <const Level& lv>
[[gnu::noinline]] int binloop(LValue* lval, int k) {
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        blanks();
        if (!binstep<lv>(lval, &lval2)) return 0;
    }
}

// A two-operand level: the left operand, then the loop if an operator of
// the level follows it. Most operands pass a level without one, so this
// part is inlined into the level's routine and is only a call and a test.
template <const Level& lv>
[[gnu::always_inline]] inline int binlevel(LValue* lval) {
    int k = lv.next(lval);
    blanks();
    if (!anyop<lv>()) return k;
    return binloop<lv>(lval, k);
}

// The level `level`, one nesting level deeper: what every expression
// construct that can nest without bound goes through (see nestin).
template <int (*level)(LValue*)>
inline int nested(LValue* lval) {
    int k = 0;
    if (nestin())
        k = level(lval);
    else
        clearrec(lval);
    nestout();
    return k;
}

// The operand of a prefix operator.
int prefixop(LValue* lval) { return nested<heir10>(lval); }

// The third operand of ?:, parsed at the conditional level so that a chain
// groups to the right.
int condop(LValue* lval) { return nested<heir1a>(lval); }

// Prefix ++ or --: inc is 1 for ++.
int preincdec(LValue* lval, int inc) {
    if (!prefixop(lval)) {
        needlval();
        return 0;
    }
    if (lval->indirect_type) gpush();
    rvalue(lval);
    if (inc)
        ginc(lval);
    else
        gdec(lval);
    store(lval);
    return 0;
}

// Postfix ++ or --: the object gets the new value, the primary register
// keeps the old one.
int postincdec(LValue* lval, int k, int inc) {
    if (!k) {
        needlval();
        return 0;
    }
    if (lval->indirect_type) gpush();
    rvalue(lval);
    if (inc) {
        ginc(lval);
        store(lval);
        gdec(lval);
    } else {
        gdec(lval);
        store(lval);
        ginc(lval);
    }
    return 0;
}

// The compound assignment operators, with the operation of each from the
// tables of the two-operand levels.
struct Compound {
    const char* text;
    const BinOp* op;
};
constexpr Compound compound_ops[] = {
    {"-=", &addops[1]},   {"+=", &addops[0]},   {"*=", &mulops[0]}, {"/=", &mulops[1]},
    {"%=", &mulops[2]},   {">>=", &shiftops[0]}, {"<<=", &shiftops[1]}, {"&=", &andops[0]},
    {"^=", &xorops[0]},   {"|=", &orops[0]},
};

// Takes a compound assignment operator; returns its operation, or nullptr.
const BinOp* matchcompound() {
    blanks();
    // Each of them has "=" in second or third place.
    const char* p = line.data() + lptr;
    if (p[0] == 0 || (p[1] != '=' && (p[1] == 0 || p[2] != '='))) return nullptr;
    for (const Compound& c : compound_ops)
        if (match(c.text)) return c.op;
    return nullptr;
}

// The assignment level proper; heir1 wraps it in the nesting guard.
int assignment(LValue* lval) {
    LValue lval2{};
    int k = heir1a(lval);
    if (match("=")) {
        if (!k) {
            needlval();
            return 0;
        }
        if (lval->indirect_type) gpush();
        if (heir1(&lval2)) rvalue(&lval2);
        store(lval);
        return 0;
    }
    const BinOp* op = matchcompound();
    if (op == nullptr) return k;
    if (!k) {
        needlval();
        return 0;
    }
    if (lval->indirect_type) gpush();
    rvalue(lval);
    gpush();
    if (heir1(&lval2)) rvalue(&lval2);
    LValue target = *lval;   // result() may change lval; store into the left object
    operate(*op, lval, &lval2, true);
    store(&target);
    return 0;
}

}  // namespace

// Nesting guard. Every construct that can nest without bound (an
// expression level reached again through parentheses, a prefix operator,
// an assignment's right side, a conditional's third operand, a statement)
// calls nestin() before it consumes anything and nestout() when it is done,
// whatever nestin() returned.
//
// nestin() returns 1 while the depth is within nestmax. Past it, it returns
// 0 and the caller returns at once without parsing: the first overflow
// reports "nesting too deep", sets nestfull and skips the rest of the
// statement (nestskip). While nestfull is set the levels unwind quietly:
// the expression levels report nothing and take their closing brackets
// only if they are there, and a further overflow reports nothing and only
// consumes a ";" it stands on, so that a block loop always moves on. The
// next level entered within the limit clears nestfull: normal parsing has
// resumed.
//
// This is the one description of the recovery; its parts are: nestskip
// (here) and skipstmt (src/stmt/stmt.cpp), both over skiptostop
// (src/lex/lex.cpp); the quiet reports experror and closebrack (here) and
// needlval (src/expr/primary.cpp); the statement guard in stst and the
// block loop's skip of a statement that took no text in compound
// (src/stmt/stmt.cpp). nestdepth and nestfull are reset per file.
int nestin() {
    ++nestdepth;
    if (nestdepth <= nestmax) {
        nestfull = 0;
        return 1;
    }
    if (!nestfull) {
        error("nesting too deep");
        nestfull = 1;
        nestskip();
    } else {
        blanks();
        if (ch() == ';') gch();
    }
    return 0;
}

void nestout() {
    if (nestdepth > 0) --nestdepth;
}

// A closing bracket: required as usual, or taken quietly if present while
// a nesting overflow is being unwound.
void closebrack(const char* str) {
    if (nestfull)
        match(str);
    else
        needbrack(str);
}

// expression: heir1 { "," heir1 }   (comma 0: one heir1 only)
void expression(int comma) {
    LValue lval{};
    do {
        if (heir1(&lval)) rvalue(&lval);
        if (!comma) return;
    } while (match(","));
}

// heir1: heir1a [ ("=" | "+=" | "-=" | "*=" | "/=" | "%=" | ">>=" | "<<=" | "&=" | "^=" | "|=") heir1 ]  store
int heir1(LValue* lval) { return nested<assignment>(lval); }

// heir1a: heir1b [ "?" heir1b ":" heir1a ]  testjump/jump
int heir1a(LValue* lval) {
    int k = heir1b(lval);
    blanks();
    if (ch() != '?') return k;
    LValue lval2{};
    if (k) rvalue(lval);
    match("?");
    int l1 = getlabel();
    testjump(l1, 0);
    if (heir1b(&lval2)) rvalue(&lval2);
    int l2 = getlabel();
    jump(l2);
    placelabel(l1);
    blanks();
    if (!match(":")) {
        experror("missing colon");
        return 0;
    }
    if (condop(&lval2)) rvalue(&lval2);
    placelabel(l2);
    return 0;
}

namespace {

// The one loop of || and &&, entered on the first operator: each right
// operand is skipped by a jump when the value so far decides (ft 1: on
// true, for ||), and the value ends as 0 or 1. `c` is the operator's
// character, written twice. Out of line as binloop is.
template <char c, int (*next)(LValue*), int ft>
[[gnu::noinline]] int logicalloop(LValue* lval, int k) {
    static constexpr char text[3] = {c, c, 0};
    LValue lval2{};
    if (k) rvalue(lval);
    while (match(text)) {
        int label = getlabel();
        testjump(label, ft);
        operand(next, &lval2);
        placelabel(label);
        gbool();
    }
    return 0;
}

// The level of || or &&: the left operand, then the loop if the operator
// follows it; inlined into the level's routine as binlevel is.
template <char c, int (*next)(LValue*), int ft>
[[gnu::always_inline]] inline int logical(LValue* lval) {
    int k = next(lval);
    blanks();
    if (!at2(c, c)) return k;
    return logicalloop<c, next, ft>(lval, k);
}

}  // namespace

// heir1b: heir1c { "||" heir1c }  testjump/gbool
int heir1b(LValue* lval) { return logical<'|', heir1c, 1>(lval); }

// heir1c: heir2 { "&&" heir2 }  testjump/gbool
int heir1c(LValue* lval) { return logical<'&', heir2, 0>(lval); }

// heir2: heir3 { "|" heir3 }  gor
int heir2(LValue* lval) { return binlevel<orlevel>(lval); }

// heir3: heir4 { "^" heir4 }  gxor
int heir3(LValue* lval) { return binlevel<xorlevel>(lval); }

// heir4: heir5 { "&" heir5 }  gand
int heir4(LValue* lval) { return binlevel<andlevel>(lval); }

// heir5: heir6 { ("==" | "!=") heir6 }  geq/gne
int heir5(LValue* lval) { return binlevel<eqlevel>(lval); }

// heir6: heir7 { ("<" | "<=" | ">" | ">=") heir7 }  glt/gle/ggt/gge; gult/gule/gugt/guge with a pointer
int heir6(LValue* lval) { return binlevel<rellevel>(lval); }

// heir7: heir8 { ("<<" | ">>") heir8 }  gasl/gasr
int heir7(LValue* lval) { return binlevel<shiftlevel>(lval); }

// heir8: heir9 { ("+" | "-") heir9 }  gadd/gsub, gaslint/gasrint for int pointers
int heir8(LValue* lval) { return binlevel<addlevel>(lval); }

// heir9: heir10 { ("*" | "/" | "%") heir10 }  gmult/gdiv/gmod
int heir9(LValue* lval) { return binlevel<mullevel>(lval); }

namespace {

// The first characters after blanks, as match compares them.
bool nextare(char c0, char c1) {
    blanks();
    return line[lptr] == c0 && line[lptr + 1] == c1;
}

}  // namespace

// heir10: ("++" | "--") heir10 | ("-" | "~" | "!" | "*" | "&") heir10 | heir11 [ "++" | "--" ]
//         ginc/gdec, gneg/gcom/glneg, indirect, immedname
int heir10(LValue* lval) {
    // The prefix operators, told apart by their first character.
    blanks();
    switch (line[lptr]) {
    case '+':
        if (line[lptr + 1] != '+') break;
        lptr += 2;
        return preincdec(lval, 1);
    case '-':
        if (line[lptr + 1] == '-') {
            lptr += 2;
            return preincdec(lval, 0);
        }
        ++lptr;
        if (prefixop(lval)) rvalue(lval);
        gneg();
        return 0;
    case '~':
        ++lptr;
        if (prefixop(lval)) rvalue(lval);
        gcom();
        return 0;
    case '!':
        ++lptr;
        if (prefixop(lval)) rvalue(lval);
        glneg();
        return 0;
    default:
        break;
    }
    if (single('*', "=")) {
        inbyte();
        if (prefixop(lval)) rvalue(lval);
        lval->indirect_type = lval->sym ? lval->sym->type : static_cast<int16_t>(type_int);
        lval->pointee_type = 0;
        return 1;
    }
    if (single('&', "&=")) {
        inbyte();
        if (!prefixop(lval)) {
            experror("illegal address");
            return 0;
        }
        // A subscripted element has no entry: its address points to the
        // element's type.
        lval->pointee_type = lval->sym ? lval->sym->type : lval->indirect_type;
        if (lval->indirect_type || !lval->sym) return 0;
        immedname(lval->sym);
        lval->indirect_type = lval->sym->type;
        return 0;
    }
    int k = heir11(lval);
    if (nextare('+', '+')) {
        lptr += 2;
        return postincdec(lval, k, 1);
    }
    if (nextare('-', '-')) {
        lptr += 2;
        return postincdec(lval, k, 0);
    }
    return k;
}

// heir11: primary { "[" expression "]" | "(" [ heir1 { "," heir1 } ] ")" }  gadd, callfunction
int heir11(LValue* lval) {
    int k = primary(lval);
    Symbol* ptr = lval->sym;   // the named entry, examined at every turn
    blanks();
    if (ch() != '[' && ch() != '(') {
        if (ptr && ptr->ident == id_function) {
            immedname(ptr);
            return 0;
        }
        return k;
    }
    for (;;) {
        if (match("[")) {
            if (!ptr) {
                experror("can't subscript");
                junk();
                closebrack("]");
                return 0;
            }
            if (ptr->ident == id_pointer)
                rvalue(lval);
            else if (ptr->ident != id_array)
                experror("can't subscript");
            gpush();
            expression(1);
            closebrack("]");
            if (ptr->type == type_int) gaslint();
            gadd(nullptr, nullptr);
            lval->sym = nullptr;
            lval->indirect_type = ptr->type;
            k = 1;
        } else if (match("(")) {
            if (!ptr) {
                callfunction(nullptr);
            } else if (ptr->ident != id_function) {
                rvalue(lval);
                callfunction(nullptr);
            } else {
                callfunction(ptr);
            }
            lval->sym = nullptr;
            k = 0;
        } else {
            return k;
        }
    }
}

}  // namespace zarvo
