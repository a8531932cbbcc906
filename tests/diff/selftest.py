#!/usr/bin/env python3
"""Checks of the generator (zgen.py) and its model, without a simulator.

    selftest.py [--seed N] [--count N]

Small trees that are undefined must be refused by the fresh sequencing
check or by the model at run time (and so by the reducer's evaluate());
defined ones must pass, and the model must give them the values worked
out by hand below. The programs the builder draws for --count seeds from
--seed (and a few seeds that once gave an undefined program) must pass the
fresh check without the safety net in generate() having to throw a draw
away, and together they must hold every construct of COVERAGE at least
MIN_PROGRAMS times per 1000 programs (the table is printed; with fewer
than 1000 seeds it is only printed). Exit status 0 when all hold.
"""
import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zgen  # noqa: E402
from zgen import Node as N, const, var, arrnode, bin_, assign, estmt, index, deref, incdec  # noqa: E402

ONCE_UNDEFINED = [212241]

# Every construct the generator makes (zgen.features names them); the
# self-test fails when one of them gets rarer than MIN_PROGRAMS in 1000.
COVERAGE = [
    "local char array", "local int array", "local array indexed by a loop counter",
    "local array indexed by an argument", "local array indexed by an expression kept in range",
    "pointer to a local scalar", "pointer to a local element", "pointer to a local array",
    "local pointer ++/--", "local pointer += / -=", "local pointer + k / - k",
    "pointer difference in a local object", "pointer comparison in a local object",
    "caller's local passed as an argument", "pointer argument passed further down",
    "write through a pointer argument", "read through a pointer argument",
    "routine: fill", "routine: fold", "routine: copy", "routine: swap", "routine: search",
    "routine: reverse",
    "calls of functions with locals one after another", "chain of three functions with locals",
    "call in an argument", "call in an expression",
    "recursion", "recursion with a local array", "recursion with a pointer argument",
    "static local", "static local array", "block local", "block array", "auto local", "register local",
    "interrupt handler", "function called from both sides", "register as a variable",
    "address of a register", "#asm", "loop to a run-time bound",
    "global array", "global pointer", "static global", "for", "while", "do", "switch", "break",
    "continue", "?:", "&&", "||", "comma", "compound assignment", "++/--", "sizeof",
]
MIN_PROGRAMS = 10


# ------------------------------------------------------------------ trees

def g(name, size=None, ctype="char", ptr=None):
    return zgen.Var(name, ctype, "g", size=size, ptr=ptr)


def local(fn, name, size=None, ctype="char", ptr=None, static=False):
    v = zgen.Var(name, ctype, "l", size=size, ptr=ptr, static=static, owner=fn.name)
    fn.locals.append(v)
    return v


def param(fn, name, ctype="char", region=None, bound=None, ptr=None):
    v = zgen.Var(name, ctype, "l", owner=fn.name, region=region, bound=bound, ro=bound is not None, ptr=ptr)
    if region is not None:
        v.ptr = "a:" + name
    fn.params.append(v)
    return v


def func(name, level, *body, rec=None):
    f = zgen.Func(name, level, rec)
    f.body = list(body)
    return f


def ret(e):
    return N("return", e)


def call(fn, *args):
    return N("call", fn.name, list(args), ty="b")


def addr(lv, key, ctype="char"):
    return N("addr", lv, ty=("p", key, ctype))


def program(globals_, funcs, regs=()):
    P = zgen.Program()
    P.globals = globals_
    P.regs = list(regs)
    P.gmap = {x.name: x for x in globals_}
    P.funcs = funcs
    return P


def G(name):
    return N("var", name, "g:" + name, ty="b")


def garr(name):
    return N("arr", name, "g:" + name, ty=("p", "g:" + name, "char"))


def main_with(*stmts):
    return func("main", 0, *[s if s.k in zgen.STMT_KINDS else estmt(s) for s in stmts], ret(const(0)))


def inc(lv):
    return incdec("++", "pre", lv)


def writer():
    """f1(a0) char *a0; { *a0 = 1; return 0; } with a0 bound to g0."""
    f = func("f1", 1)
    a0 = param(f, "a0", ptr="g:g0")
    f.body = [estmt(assign(deref(var(a0)), const(1))), ret(const(0))]
    return f


def put():
    """f2(a0) char *a0; { *a0 = 1; return 0; }: a0 stands for a caller's object."""
    f = func("f2", 1)
    a0 = param(f, "a0", region=2)
    f.body = [estmt(assign(deref(var(a0)), const(1))), ret(const(0))]
    return f


def swap():
    """f3(a0, a1): swaps *a0 and *a1, both a caller's objects."""
    f = func("f3", 1)
    a0, a1 = param(f, "a0", region=1), param(f, "a1", region=1)
    t = local(f, "l0")
    f.body = [estmt(assign(var(t), deref(var(a0)))), estmt(assign(deref(var(a0)), deref(var(a1)))),
              estmt(assign(deref(var(a1)), var(t))), ret(var(t))]
    return f


def counter():
    """f4() { static char l0; l0++; return l0; }"""
    f = func("f4", 1)
    s = local(f, "l0", static=True)
    f.body = [estmt(incdec("++", "post", var(s))), ret(var(s))]
    return f


def down():
    """f5(a0, a1) char a0; char *a1; { if (!a0) { *a1 = 7; return 0; } return f5(a0 - 1, a1); }
    a0 at most 2: three calls deep."""
    f = func("f5", 1, rec=2)
    a0, a1 = param(f, "a0", bound=2), param(f, "a1", region=1)
    base = N("if", N("un", "!", var(a0), ty="b"),
             N("block", [], [estmt(assign(deref(var(a1)), const(7))), ret(const(0))]), None)
    f.body = [base, ret(call(f, bin_("-", var(a0), const(1)), var(a1)))]
    return f


def fill():
    """f6(a0, a1, a2): a0[i] = a2 + i for i < a1 (a1 at most 3)."""
    f = func("f6", 1)
    a0, a1, a2 = param(f, "a0", region=3), param(f, "a1", bound=3), param(f, "a2")
    f.locals.append(zgen.Var("i0", "char", "l", owner="f6"))
    f.counters.append("i0")
    i = N("var", "i0", "l:i0", ty="b")
    body = estmt(assign(index(var(a0), i), bin_("+", var(a2), N("var", "i0", "l:i0", ty="b"))))
    f.body = [N("for", "i0", var(a1), 0, None, body), ret(const(0))]
    return f


def cases():
    """(globals, undefined, defined): each case a list of functions, main last;
    a defined case may name the values it must give (global -> list)."""
    G_ = [g("g0", 3), g("g3")]
    bad, good = {}, {}

    # globals, as before local objects existed
    bad["g0[0] |= *(g0 + ++g0[0])"] = [writer(), main_with(
        assign(index(garr("g0"), const(0)),
               deref(bin_("+", garr("g0"), inc(index(garr("g0"), const(0))), ty=garr("g0").ty)), "|="))]
    bad["g0[++g0[0] % 3] = 5"] = [writer(), main_with(
        assign(index(garr("g0"), bin_("%", inc(index(garr("g0"), const(0))), const(3))), const(5)))]
    bad["g3 = g0[++g0[1] % 3]"] = [writer(), main_with(
        assign(G("g3"), index(garr("g0"), bin_("%", inc(index(garr("g0"), const(1))), const(3)))))]
    bad["g0[f1(g0) % 3] |= ++g0[1]"] = [writer(), main_with(
        assign(index(garr("g0"), bin_("%", N("call", "f1", [garr("g0")], ty="b"), const(3))),
               inc(index(garr("g0"), const(1))), "|="))]
    bad["f1(g0) + g0[2]"] = [writer(), main_with(
        bin_("+", N("call", "f1", [garr("g0")], ty="b"), index(garr("g0"), const(2))))]
    good["g0[0] |= *(g0 + g3 % 3)"] = [writer(), main_with(
        assign(index(garr("g0"), const(0)),
               deref(bin_("+", garr("g0"), bin_("%", G("g3"), const(3)), ty=garr("g0").ty)), "|="))]
    good["g3 = f1(g0)"] = [writer(), main_with(assign(G("g3"), N("call", "f1", [garr("g0")], ty="b")))]
    good["f1(&g0[++g3 % 3]), then ++g0[0] || g0[0]"] = [writer(), main_with(
        N("call", "f1", [addr(index(garr("g0"), bin_("%", inc(G("g3")), const(3))), "g:g0")], ty="b"),
        bin_("||", inc(index(garr("g0"), const(0))), index(garr("g0"), const(0))))]

    def with_locals(fns, build):
        m = func("main", 0)
        m.body = build(m) + [ret(const(0))]
        return fns + [m]

    def arr2(m, name="l0"):
        a = local(m, name, 2)
        return a, [estmt(assign(index(arrnode(a), const(0)), const(1))),
                   estmt(assign(index(arrnode(a), const(1)), const(2)))]

    # a callee's write through its pointer argument is a write of the caller's object
    def b1(m):
        a, init = arr2(m)
        return init + [estmt(bin_("+", index(arrnode(a), const(0)), call(put(), arrnode(a))))]
    bad["l0[0] + f2(l0): f2 writes l0"] = with_locals([put()], b1)

    def b2(m):
        a, init = arr2(m)
        return init + [estmt(assign(index(arrnode(a), bin_("%", call(put(), arrnode(a)), const(2))), const(5)))]
    bad["l0[f2(l0) % 2] = 5"] = with_locals([put()], b2)

    def b3(m):
        a, init = arr2(m)
        return init + [estmt(call(swap(), arrnode(a), addr(index(arrnode(a), const(1)), "l:l0")))]
    bad["f3(l0, &l0[1]): one object for two pointer arguments"] = with_locals([swap()], b3)

    def b4(m):
        return [estmt(call(put(), garr("g0")))]
    bad["f2(g0): a global for a pointer argument"] = with_locals([put()], b4)

    def b5(m):
        s = local(m, "l1", 2, static=True)
        return [estmt(call(put(), arrnode(s)))]
    bad["f2(l1), l1 static: a static local for a pointer argument"] = with_locals([put()], b5)

    def b6(m):
        x = local(m, "l0")
        p = local(m, "l1", ptr="l:l0")
        return [estmt(assign(var(x), const(3))), estmt(assign(var(p), addr(var(x), "l:l0"))),
                estmt(bin_("+", deref(var(p)), assign(var(x), const(1))))]
    bad["p = &x; *p + (x = 1)"] = with_locals([], b6)

    bad["f4() - f4(): both change f4's static local"] = [counter(), main_with(
        bin_("-", call(counter()), call(counter())))]

    def b7(m):
        x = local(m, "l0")
        return [estmt(assign(var(x), const(0))),
                estmt(bin_("+", var(x), call(down(), const(2), addr(var(x), "l:l0"))))]
    bad["l0 + f5(2, &l0): the recursion writes l0"] = with_locals([down()], b7)

    def g1(m):
        a, init = arr2(m)
        b, init2 = arr2(m, "l1")
        return init + init2 + [estmt(assign(G("g3"), bin_("+", call(put(), arrnode(a)), index(arrnode(b), const(0)))))]
    good["g3 = f2(l0) + l1[0]"] = with_locals([put()], g1)

    def g2(m):
        a = local(m, "l0", 2)
        p, q = local(m, "l1", ptr="l:l0"), local(m, "l2", ptr="l:l0")
        return [estmt(assign(index(arrnode(a), const(0)), const(4))),
                estmt(assign(index(arrnode(a), const(1)), const(9))),
                estmt(assign(var(p), arrnode(a))), estmt(assign(var(q), bin_("+", arrnode(a), const(1), ty=p.ty))),
                estmt(assign(deref(var(p)), bin_("+", deref(var(q)), const(1)))),
                estmt(assign(G("g3"), bin_("+", index(arrnode(a), const(0)), bin_("-", var(q), var(p)))))]
    good["*p = *q + 1 in one local array; g3 = l0[0] + (q - p)"] = (with_locals([], g2), {"g3": [11]})

    def g3(m):
        a, init = arr2(m)
        x = local(m, "l1")
        return init + [estmt(assign(var(x), const(5))),
                       estmt(call(swap(), addr(index(arrnode(a), const(1)), "l:l0"), addr(var(x), "l:l1"))),
                       estmt(assign(G("g3"), bin_("*", index(arrnode(a), const(1)), var(x))))]
    good["f3(&l0[1], &l1) swaps 2 and 5; g3 = 5 * 2"] = (with_locals([swap()], g3), {"g3": [10]})

    good["f4(); g3 = f4(): the static local starts at 0"] = (
        [counter(), main_with(call(counter()), assign(G("g3"), call(counter())))], {"g3": [2]})

    def g4(m):
        x = local(m, "l0")
        return [estmt(assign(var(x), const(0))), estmt(call(down(), const(2), addr(var(x), "l:l0"))),
                estmt(assign(G("g3"), var(x)))]
    good["f5(2, &l0): three calls down, l0 = 7"] = (with_locals([down()], g4), {"g3": [7]})

    def g5(m):
        a = local(m, "l0", 3)
        p = local(m, "l1", ptr="l:l0")
        end = bin_("+", arrnode(a), const(3), ty=p.ty)
        walk = N("gwhile", bin_("<", var(p), end),
                 estmt(assign(G("g3"), bin_("+", bin_("*", G("g3"), const(3)), deref(incdec("++", "post", var(p)))))))
        return [estmt(call(fill(), arrnode(a), const(3), const(1))), estmt(assign(var(p), arrnode(a))), walk]
    good["f6(l0, 3, 1); p = l0; while (p < l0 + 3) g3 = g3 * 3 + *p++"] = (with_locals([fill()], g5), {"g3": [18]})

    return G_, bad, good


def runtime_cases():
    """Trees the sequencing check accepts but whose run is not defined: the
    model must refuse them (the generator then draws again)."""
    out = {}

    def one(build, fns=()):
        m = func("main", 0)
        m.body = build(m) + [ret(const(0))]
        return list(fns) + [m]

    def r1(m):
        a = local(m, "l0", 2)
        p = local(m, "l1", ptr="l:l0")
        return [estmt(assign(var(p), bin_("+", arrnode(a), const(2), ty=p.ty))), estmt(assign(deref(var(p)), const(1)))]
    out["*(l0 + 2) = 1 with l0[2]"] = one(r1)

    def r2(m):
        a, b = local(m, "l0", 2), local(m, "l1", 2)
        p, q = local(m, "l2", ptr="l:l0"), local(m, "l3", ptr="l:l1")
        return [estmt(assign(var(p), arrnode(a))), estmt(assign(var(q), arrnode(b))),
                estmt(assign(G("g3"), bin_("<", var(p), var(q))))]
    out["p < q into two local arrays"] = one(r2)

    def r3(m):
        a = local(m, "l0", 2)
        return [estmt(assign(index(arrnode(a), const(0)), const(1))),
                estmt(assign(G("g3"), index(arrnode(a), const(1))))]
    out["l0[1] read before it is written"] = one(r3)

    def r4(m):
        x = local(m, "l0")
        return [estmt(call(down(), const(3), addr(var(x), "l:l0")))]
    out["f5(3, &l0): deeper than its planned 2"] = one(r4, [down()])

    def r5(m):
        return [estmt(assign(G("g3"), N("var", "PORTB", "r:PORTB", ty="b")))]
    out["PORTB read before it is written"] = one(r5)

    def r6(m):
        return [estmt(assign(N("var", "TRISB", "r:TRISB", ty="b"), const(1))),
                estmt(assign(N("var", "PORTB", "r:PORTB", ty="b"), const(7))),
                estmt(assign(G("g3"), N("var", "PORTB", "r:PORTB", ty="b")))]
    out["TRISB = 1; PORTB = 7; g3 = PORTB: RB0 is an input"] = one(r6)
    return out


def check_trees(fails):
    G_, bad, good = cases()
    regs = [zgen.Var("TRISB", "char", "r", ro=True), zgen.Var("PORTB", "char", "r")]
    for text, fns in bad.items():
        P = program(G_, fns)
        if zgen.sequencing_fault(P) is None or zgen.evaluate(P) is not None:
            fails.append("not refused: " + text)
    for text, case in good.items():
        fns, want = case if isinstance(case, tuple) else (case, {})
        P = program(G_, fns)
        m = zgen.evaluate(P)
        if zgen.sequencing_fault(P) is not None or m is None:
            fails.append("refused: %s (%s)" % (text, zgen.sequencing_fault(P)))
            continue
        for name, vals in want.items():
            if m[1][name] != vals:
                fails.append("%s: %s = %s, want %s" % (text, name, m[1][name], vals))
    for text, fns in runtime_cases().items():
        P = program(G_, fns, regs)
        if zgen.sequencing_fault(P) is not None:
            fails.append("the sequencing check refuses %s (the model should)" % text)
        elif zgen.evaluate(P) is not None:
            fails.append("the model runs %s" % text)
    reg = program(G_, [main_with(assign(N("var", "TRISB", "r:TRISB", ty="b"), const(0)),
                                 assign(N("var", "PORTB", "r:PORTB", ty="b"), const(7)),
                                 assign(G("g3"), bin_("+", N("var", "PORTB", "r:PORTB", ty="b"), const(1))))], regs)
    m = zgen.evaluate(reg)
    if m is None or m[1]["g3"] != [8]:
        fails.append("TRISB = 0; PORTB = 7; g3 = PORTB + 1: want g3 = 8, got %s" % (m and m[1]["g3"]))
    return len(bad) + len(good) + len(runtime_cases()) + 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=1000)
    o = ap.parse_args()
    fails = []
    ntrees = check_trees(fails)

    check = zgen.sequencing_fault
    thrown = []

    def counting(P):
        f = check(P)
        if f:
            thrown.append(f)
        return f

    seen = collections.Counter()
    counted = range(o.seed, o.seed + o.count)
    zgen.sequencing_fault = counting
    try:
        for seed in ONCE_UNDEFINED + list(range(o.seed, o.seed + o.count)):
            del thrown[:]
            P, _, _ = zgen.generate(seed)
            f = check(P)
            if f:
                fails.append("seed %d: undefined program (%s)" % (seed, f))
            elif thrown:
                fails.append("seed %d: the builder drew an undefined program (%s)" % (seed, thrown[0]))
            if seed in counted:
                seen.update(zgen.features(P))
    finally:
        zgen.sequencing_fault = check
    need = max(1, MIN_PROGRAMS * o.count // 1000)
    print("programs of %d holding each construct (at least %d):" % (o.count, need))
    for name in COVERAGE:
        print("  %5d  %s" % (seen[name], name))
        if seen[name] < need and o.count >= 1000:     # fewer programs: the table only
            fails.append("construct made too rarely: %s (%d programs)" % (name, seen[name]))
    for name in sorted(set(seen) - set(COVERAGE)):
        fails.append("construct not in the coverage table: %s" % name)
    for f in fails:
        print(f)
    print("%d trees, %d seeds: %s" % (ntrees, o.count + len(ONCE_UNDEFINED),
                                       "%d failures" % len(fails) if fails else "ok"))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
