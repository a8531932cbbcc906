// Expression levels: the comma list, assignment, ?:, || and &&, the
// two-operand levels, the prefix and postfix operators, subscripts and
// calls, and the nesting guard that bounds their recursion.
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

// Right operands of the two-operand levels: parse at the named level and
// fetch the value when the operand is still an unfetched object.
void operand2(LValue* lval2) { if (heir2(lval2)) rvalue(lval2); }
void operand3(LValue* lval2) { if (heir3(lval2)) rvalue(lval2); }
void operand4(LValue* lval2) { if (heir4(lval2)) rvalue(lval2); }
void operand5(LValue* lval2) { if (heir5(lval2)) rvalue(lval2); }
void operand6(LValue* lval2) { if (heir6(lval2)) rvalue(lval2); }
void operand7(LValue* lval2) { if (heir7(lval2)) rvalue(lval2); }
void operand8(LValue* lval2) { if (heir8(lval2)) rvalue(lval2); }
void operand9(LValue* lval2) { if (heir9(lval2)) rvalue(lval2); }
void operand10(LValue* lval2) { if (heir10(lval2)) rvalue(lval2); }

// The current character is c and the next one is none of those in `not2`.
inline int single(int c, const char* not2) {
    if (ch() != c) return 0;
    for (const char* p = not2; *p; ++p)
        if (nch() == *p) return 0;
    return 1;
}

// The text begins with the two characters a and b (as sstreq compares).
inline bool at2(char a, char b) { return line[lptr] == a && line[lptr + 1] == b; }

// The text begins with c twice but not followed by "=": a shift operator
// (c is '>' or '<') and not its compound assignment.
inline bool shiftop(char c) { return at2(c, c) && line[lptr + 2] != '='; }

inline bool relop() {
    const int c = ch();
    return (c == '<' || c == '>') && !at2('<', '<') && !at2('>', '>');
}

// The operand of a prefix operator, one nesting level deeper.
int prefixop(LValue* lval) {
    int k = 0;
    if (nestin())
        k = heir10(lval);
    else
        clearrec(lval);
    nestout();
    return k;
}

// The third operand of ?:, parsed at the conditional level so that a chain
// groups to the right.
int condop(LValue* lval) {
    int k = 0;
    if (nestin())
        k = heir1a(lval);
    else
        clearrec(lval);
    nestout();
    return k;
}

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

// The compound assignment operators, longest forms as they must be tried.
constexpr const char* compound_ops[] = {"-=", "+=", "*=", "/=", "%=", ">>=", "<<=", "&=", "^=", "|="};

int matchcompound() {
    blanks();
    // Each of them has "=" in second or third place.
    const char* p = line.data() + lptr;
    if (p[0] == 0 || (p[1] != '=' && (p[1] == 0 || p[2] != '='))) return 0;
    for (const char* op : compound_ops)
        if (match(op)) return 1;
    return 0;
}

// The operation of a compound assignment, chosen by its first character.
void compoundop(int opc, LValue* lval, LValue* lval2) {
    switch (opc) {
    case '-':
        if (dbltest(lval, lval2)) gaslint();
        gsub();
        result(lval, lval2);
        break;
    case '+':
        if (dbltest(lval, lval2)) gaslint();
        gadd(lval, lval2);
        result(lval, lval2);
        break;
    case '*': gmult(); break;
    case '/': gdiv(); break;
    case '%': gmod(); break;
    case '>': gasr(); break;
    case '<': gasl(); break;
    case '&': gand(); break;
    case '^': gxor(); break;
    default: gor(); break;
    }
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
    int opc = ch();
    if (!matchcompound()) return k;
    if (!k) {
        needlval();
        return 0;
    }
    if (lval->indirect_type) gpush();
    rvalue(lval);
    gpush();
    if (heir1(&lval2)) rvalue(&lval2);
    LValue target = *lval;   // result() may change lval; store into the left object
    compoundop(opc, lval, &lval2);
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

void expression(int comma) {
    LValue lval{};
    do {
        if (heir1(&lval)) rvalue(&lval);
        if (!comma) return;
    } while (match(","));
}

int heir1(LValue* lval) {
    int k = 0;
    if (nestin())
        k = assignment(lval);
    else
        clearrec(lval);
    nestout();
    return k;
}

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

int heir1b(LValue* lval) {
    int k = heir1c(lval);
    blanks();
    if (!at2('|', '|')) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    while (match("||")) {
        int label = getlabel();
        testjump(label, 1);
        if (heir1c(&lval2)) rvalue(&lval2);
        placelabel(label);
        gbool();
    }
    return 0;
}

int heir1c(LValue* lval) {
    int k = heir2(lval);
    blanks();
    if (!at2('&', '&')) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    while (match("&&")) {
        int label = getlabel();
        testjump(label, 0);
        operand2(&lval2);
        placelabel(label);
        gbool();
    }
    return 0;
}

int heir2(LValue* lval) {
    int k = heir3(lval);
    blanks();
    if (!single('|', "|=")) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    while (single('|', "|=")) {
        inbyte();
        gpush();
        operand3(&lval2);
        gor();
        blanks();
    }
    return 0;
}

int heir3(LValue* lval) {
    int k = heir4(lval);
    blanks();
    if (!single('^', "=")) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    while (single('^', "=")) {
        inbyte();
        gpush();
        operand4(&lval2);
        gxor();
        blanks();
    }
    return 0;
}

int heir4(LValue* lval) {
    int k = heir5(lval);
    blanks();
    if (!single('&', "&=")) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    while (single('&', "&=")) {
        inbyte();
        gpush();
        operand5(&lval2);
        gand();
        blanks();
    }
    return 0;
}

int heir5(LValue* lval) {
    int k = heir6(lval);
    blanks();
    if (!at2('=', '=') && !at2('!', '=')) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        if (match("==")) {
            gpush();
            operand6(&lval2);
            geq();
        } else if (match("!=")) {
            gpush();
            operand6(&lval2);
            gne();
        } else {
            return 0;
        }
    }
}

int heir6(LValue* lval) {
    int k = heir7(lval);
    blanks();
    if (!relop()) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        int op;
        if (match("<=")) {
            op = 'l';
        } else if (match(">=")) {
            op = 'g';
        } else {
            blanks();
            if (!relop()) return 0;
            op = inbyte();
        }
        gpush();
        operand7(&lval2);
        // A pointer on either side compares unsigned.
        int ptr = lval->pointee_type || lval2.pointee_type;
        switch (op) {
        case 'l': ptr ? gule() : gle(); break;
        case 'g': ptr ? guge() : gge(); break;
        case '<': ptr ? gult() : glt(); break;
        default: ptr ? gugt() : ggt(); break;
        }
    }
}

int heir7(LValue* lval) {
    int k = heir8(lval);
    blanks();
    if (!shiftop('>') && !shiftop('<')) return k;
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        blanks();
        int right = shiftop('>');
        if (!right && !shiftop('<')) return 0;
        inbyte();
        inbyte();
        blanks();
        gpush();
        operand8(&lval2);
        if (right)
            gasr();
        else
            gasl();
    }
}

int heir8(LValue* lval) {
    int k = heir9(lval);
    blanks();
    if ((ch() != '+' && ch() != '-') || nch() == '=') return k;
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        if (match("+")) {
            gpush();
            operand9(&lval2);
            if (dbltest(lval, &lval2)) gaslint();
            gadd(lval, &lval2);
            result(lval, &lval2);
        } else if (match("-")) {
            gpush();
            operand9(&lval2);
            if (dbltest(lval, &lval2)) gaslint();
            gsub();
            if (lval->pointee_type == type_int && lval2.pointee_type == type_int) gasrint();
            result(lval, &lval2);
        } else {
            return 0;
        }
    }
}

int heir9(LValue* lval) {
    int k = heir10(lval);
    blanks();
    if ((ch() != '*' && ch() != '/' && ch() != '%') || nch() == '=') return k;
    LValue lval2{};
    if (k) rvalue(lval);
    for (;;) {
        if (match("*")) {
            gpush();
            operand10(&lval2);
            gmult();
        } else if (match("/")) {
            gpush();
            operand10(&lval2);
            gdiv();
        } else if (match("%")) {
            gpush();
            operand10(&lval2);
            gmod();
        } else {
            return 0;
        }
    }
}

namespace {

// The first characters after blanks, as match compares them.
bool nextare(char c0, char c1) {
    blanks();
    return line[lptr] == c0 && line[lptr + 1] == c1;
}

}  // namespace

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
