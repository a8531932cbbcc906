// Statements: the dispatcher, blocks with their local declarations, the
// control-flow statements, switch with its case table.
//
// Stack levels: every label is reached at one stack level on every path.
// A block other than the function body releases its locals at its "}", a
// return from a nested level releases down to the body's own locals, and
// a switch table moves the stack to the level of the body's case labels.
#include "zarvo.h"

namespace zarvo {

namespace {

// Stack release after a nested statement, as loops and if write it.
void restore(int savloc, int16_t savstk) {
    locptr = savloc;
    stkp = modstk(savstk);
}

// Pushes a loop-stack entry; returns 1 when it was accepted. A statement
// whose push was refused pops nothing at its end, so that the entries of
// the enclosing statements stay in place.
int pushwhile(const WsEntry* e) {
    int before = wsptr;
    addwhile(e);
    return wsptr > before;
}

// Part of the recovery after a nesting overflow (described at nestin,
// src/expr/expr.cpp). Skips the text of a statement that is nested too deep: up to and
// including its ";" or the "}" of a block it opened, stopping before a "}"
// that closes an enclosing block so that the block structure is kept.
void skipstmt() {
    int depth = 0;
    for (;;) {
        const int c = skiptostop();
        if (c == 0 || (depth == 0 && c == '}')) return;
        gch();
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth > 0) --depth;
            if (depth == 0 && c == '}') return;
        } else if (depth == 0 && c == ';') {
            return;
        }
    }
}

// The entry a switch pushed at index idx, or nullptr when a nested
// statement has removed or replaced it.
WsEntry* ownswitch(int idx, int label) {
    if (idx < 0 || idx >= wsptr) return nullptr;
    WsEntry* p = &ws[static_cast<size_t>(idx)];
    if (p->kind != ws_switch || table_lab(*p) != label) return nullptr;
    return p;
}

// Fixes the stack level of a switch's case labels at the first label and
// rejects a later label at another level; returns 1 when the label is good.
int caselevel(WsEntry* sw) {
    if (sw->case_level_set == 0) {
        sw->case_stkp = stkp;
        sw->case_level_set = 1;
        return 1;
    }
    if (sw->case_stkp == stkp) return 1;
    error("case label at wrong stack level");
    return 0;
}

}  // namespace

// statement: "{" compound | stst   (func: a Block; blk_body requires the "{")
int statement(int func) {
    if (ch() == 0 && inputeof) return 0;
    lastst = 0;
    if (func == blk_body) {
        bodystkp = stkp;
        bodylocptr = locptr;
        if (match("{")) {
            compound(blk_body);
            return lastst;
        }
        error("function requires compound statement");
        func = blk_inner;
    }
    if (match("{"))
        compound(func);
    else
        stst();
    return lastst;
}

// compound: { declaration } { stst } "}"
void compound(int func) {
    ++ncmp;
    int savloc = locptr;
    int16_t savstk = stkp;
    int decls = 1;
    while (!match("}")) {
        if (inputeof) return;
        if (decls) {
            if (!stdecl())
                decls = 0;
            else if (func == blk_body) {
                bodystkp = stkp;
                bodylocptr = locptr;
            }
        } else {
            // A statement that took no text (only after a nesting
            // overflow, see nestin) would be met again: skip it instead.
            int before = linecnt, at = lptr;
            stst();
            if (linecnt == before && lptr == at) skipstmt();
        }
    }
    --ncmp;
    if (func == blk_inner) {
        if (stkp != savstk) stkp = modstk(savstk);
        locptr = savloc;
    }
}

// stst: if | while | switch | do | for | return | break | continue | ";" | case | default
//       | "#asm" | "{" compound | expression ";"
void stst() {
    blanks();
    // While an overflow is being unwound the guard takes only a ";" it
    // stands on; otherwise the rest of the statement is skipped here (the
    // recovery: see nestin, src/expr/expr.cpp).
    int quiet = nestfull && ch() == ';';
    if (!nestin()) {
        if (!quiet) skipstmt();
        nestout();
        return;
    }
    if (amatch("if", 2)) {
        doif();
        lastst = st_if;
    } else if (amatch("while", 5)) {
        dowhile();
        lastst = st_while;
    } else if (amatch("switch", 6)) {
        doswitch();
        lastst = st_switch;
    } else if (amatch("do", 2)) {
        dodo();
        ns();
        lastst = st_do;
    } else if (amatch("for", 3)) {
        dofor();
        lastst = st_for;
    } else if (amatch("return", 6)) {
        doreturn();
        ns();
        lastst = st_return;
    } else if (amatch("break", 5)) {
        dobreak();
        ns();
        lastst = st_break;
    } else if (amatch("continue", 8)) {
        docont();
        ns();
        lastst = st_continue;
    } else if (match(";")) {
        // empty statement
    } else if (amatch("case", 4)) {
        docase();
        lastst = statement(blk_inner);
    } else if (amatch("default", 7)) {
        dodefault();
        lastst = statement(blk_inner);
    } else if (match("#asm")) {
        doasm();
        lastst = st_asm;
    } else if (match("{")) {
        compound(blk_inner);
    } else {
        expression(1);
        // After a nesting overflow the rest of the statement is left over.
        if (nestfull)
            skipstmt();
        else
            ns();
        lastst = st_expr;
    }
    nestout();
}

// stdecl: ("register" | "auto" | "static") doldcls | doldcls
int stdecl() {
    if (amatch("register", 8) || amatch("auto", 4)) {
        doldcls(stor_auto_keyword);
        return 1;
    }
    if (amatch("static", 6)) {
        doldcls(stor_local_static);
        return 1;
    }
    return doldcls(stor_auto);
}

// doldcls: ("char" | "int") declloc ";"
int doldcls(int stclass) {
    blanks();
    if (amatch("char", 4))
        declloc(type_char, stclass);
    else if (amatch("int", 3) || stclass == stor_local_static || stclass == stor_auto_keyword)
        declloc(type_int, stclass);
    else
        return 0;
    ns();
    return 1;
}

// doif: "if" "(" expression ")" statement [ "else" statement ]
void doif() {
    int savloc = locptr;
    int16_t savstk = stkp;
    int flab1 = getlabel();
    test(flab1, 0);
    statement(blk_branch);
    restore(savloc, savstk);
    if (!amatch("else", 4)) {
        gnlabel(flab1);
        return;
    }
    int flab2 = getlabel();
    jump(flab2);
    gnlabel(flab1);
    statement(blk_branch);
    restore(savloc, savstk);
    gnlabel(flab2);
}

// dowhile: "while" "(" expression ")" statement
void dowhile() {
    WsEntry e{};
    e.saved_locptr = locptr;
    e.saved_stkp = stkp;
    e.kind = ws_while;
    e.test_lab = getlabel();
    e.exit_lab = getlabel();
    int pushed = pushwhile(&e);
    gnlabel(e.test_lab);
    test(e.exit_lab, 0);
    statement(blk_inner);
    jump(e.test_lab);
    gnlabel(e.exit_lab);
    restore(e.saved_locptr, e.saved_stkp);
    if (pushed) delwhile();
}

// dodo: "do" statement "while" "(" expression ")" ";"
void dodo() {
    WsEntry e{};
    e.saved_locptr = locptr;
    e.saved_stkp = stkp;
    e.kind = ws_do;
    e.body_lab = getlabel();
    e.test_lab = getlabel();
    e.exit_lab = getlabel();
    int pushed = pushwhile(&e);
    gnlabel(e.body_lab);
    statement(blk_inner);
    if (!match("while")) {
        // The entry stays pushed; its test and exit labels are never written.
        error("missing while");
        return;
    }
    gnlabel(e.test_lab);
    test(e.body_lab, 1);
    gnlabel(e.exit_lab);
    restore(e.saved_locptr, e.saved_stkp);
    if (pushed) delwhile();
}

// dofor: "for" "(" [ expression ] ";" [ expression ] ";" [ expression ] ")" statement
void dofor() {
    WsEntry e{};
    e.saved_locptr = locptr;
    e.saved_stkp = stkp;
    e.kind = ws_for;
    e.test_lab = getlabel();
    e.incr_lab = getlabel();
    e.body_lab = getlabel();
    e.exit_lab = getlabel();
    int pushed = pushwhile(&e);
    // Work on the pushed copy so that continue sees the label changes; a
    // refused push must not change the enclosing entry.
    WsEntry* p = pushed ? readwhile() : &e;
    needbrack("(");
    if (!match(";")) {
        expression(1);
        ns();
    }
    gnlabel(p->test_lab);
    int notest = match(";");
    if (notest) {
        p->test_lab = p->body_lab;
    } else {
        expression(1);
        testjump(p->body_lab, 1);
        jump(p->exit_lab);
        ns();
    }
    blanks();
    if (notest && ch() != ')') jump(p->body_lab);
    gnlabel(p->incr_lab);
    if (match(")")) {
        p->incr_lab = p->test_lab;
    } else {
        expression(1);
        needbrack(")");
        jump(p->test_lab);
    }
    gnlabel(p->body_lab);
    statement(blk_inner);
    jump(p->incr_lab);
    gnlabel(p->exit_lab);
    restore(e.saved_locptr, e.saved_stkp);
    if (pushed) delwhile();
}

// doreturn: "return" [ expression ] ";"
void doreturn() {
    if (!endst()) expression(1);
    // The common exit releases the body's own locals; deeper ones go here.
    if (stkp != bodystkp) modstk(bodystkp);
    jump(fexitlab);
}

// dobreak: "break" ";"
void dobreak() {
    WsEntry* p = readwhile();
    if (p == nullptr) return;
    modstk(p->saved_stkp);
    jump(p->exit_lab);
}

// docont: "continue" ";"
void docont() {
    WsEntry* p = findwhile();
    if (p == nullptr) return;
    modstk(p->saved_stkp);
    jump(p->kind == ws_for ? p->incr_lab : p->test_lab);
}

// doswitch: "switch" "(" expression ")" statement   then the case table (dumpsw)
void doswitch() {
    WsEntry e{};
    e.saved_locptr = locptr;
    e.saved_stkp = stkp;
    e.kind = ws_switch;
    case_base(e) = swstp;
    table_lab(e) = getlabel();
    e.exit_lab = getlabel();
    default_lab(e) = e.exit_lab;
    int idx = wsptr;
    int pushed = pushwhile(&e);
    needbrack("(");
    expression(1);
    needbrack(")");
    gjcase(table_lab(e));
    statement(blk_inner);
    WsEntry* p = pushed ? ownswitch(idx, table_lab(e)) : nullptr;
    jump(e.exit_lab);
    if (p != nullptr) {
        dumpsw(p);
    } else {
        // Without its own entry the switch knows none of its cases for sure:
        // its table only leaves for the exit.
        gnlabel(table_lab(e));
        outcase(case_default, 0, e.exit_lab);
    }
    gnlabel(e.exit_lab);
    restore(e.saved_locptr, e.saved_stkp);
    swstp = case_base(e);
    // Drops the own entry and any entry a broken do left above it.
    if (p != nullptr) wsptr = idx;
}

// docase: "case" (number | character constant) ":"
void docase() {
    WsEntry* sw = readswitch();
    if (sw == nullptr) {
        error("no active switch");
        return;
    }
    int16_t val = 0;
    if (!number(&val) && !pstr(&val)) {
        error("bad case label");
        val = 0;
    }
    if (caselevel(sw)) addcase(val);
    if (!match(":")) error("missing colon");
}

// dodefault: "default" ":"
void dodefault() {
    WsEntry* sw = readswitch();
    if (sw == nullptr) {
        error("no active switch");
        return;
    }
    if (caselevel(sw)) {
        int lab = getlabel();
        default_lab(*sw) = lab;
        gnlabel(lab);
    }
    if (!match(":")) error("missing colon");
}

// The case table, entered by the jump at the switch's own stack level.
void dumpsw(WsEntry* entry) {
    int16_t cur = stkp;
    stkp = entry->saved_stkp;
    gnlabel(table_lab(*entry));
    if (entry->case_level_set && entry->case_stkp != stkp) stkp = modstk(entry->case_stkp);
    for (int j = case_base(*entry); j < swstp; ++j)
        outcase(case_test, swstcase[static_cast<size_t>(j)], swstlab[static_cast<size_t>(j)]);
    if (default_lab(*entry) == entry->exit_lab && stkp != entry->saved_stkp)
        stkp = modstk(entry->saved_stkp);
    outcase(case_default, 0, default_lab(*entry));
    stkp = cur;
}

}  // namespace zarvo
