#!/usr/bin/env python3
"""Checks of the generator's sequencing rules (zgen.py), without a simulator.

    selftest.py [--seed N] [--count N]

Small trees that are undefined must be refused by the fresh check (and so by
the reducer's evaluate()); defined ones must pass; and the programs the
builder draws for --count seeds from --seed (and a few seeds that once gave
an undefined program) must pass the fresh check without the safety net in
generate() having to throw a draw away. Exit status 0 when all hold.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zgen  # noqa: E402

N = zgen.Node
ONCE_UNDEFINED = [212241]


def program(globals_, funcs):
    P = zgen.Program()
    P.globals = globals_
    P.gmap = {g.name: g for g in globals_}
    P.funcs = funcs
    return P


def const(v):
    return N("const", v, 0, ty="b")


def arr(name):
    return N("arr", name, ty=("p", name, "char"))


def elem(name, i):
    return N("index", arr(name), i, ty="b")


def main_with(*exprs):
    f = zgen.Func("main", 0)
    f.body = [N("expr", e) for e in exprs] + [N("return", const(0))]
    return f


def writer():
    """f1(a0) char *a0; { *a0 = 1; return 0; } with a0 bound to g0."""
    f = zgen.Func("f1", 1)
    f.params = [zgen.Var("a0", "char", "l", ptr="g0")]
    a0 = N("var", "a0", "l:a0", ty=("p", "g0", "char"))
    f.body = [N("expr", N("assign", "=", N("deref", a0, ty="b"), const(1), ty="b")),
              N("return", const(0))]
    return f


def cases():
    g0 = zgen.Var("g0", "char", "g", size=3)
    g3 = zgen.Var("g3", "char", "g")
    G = [g0, g3]
    inc = lambda lv: N("incdec", "++", "pre", lv, ty="b")  # noqa: E731
    bad = {
        "g0[0] |= *(g0 + ++g0[0])":
            main_with(N("assign", "|=", elem("g0", const(0)),
                        N("deref", N("bin", "+", arr("g0"), inc(elem("g0", const(0))),
                                     ty=("p", "g0", "char")), ty="b"), ty="b")),
        "g0[++g0[0] % 3] = 5":
            main_with(N("assign", "=", elem("g0", N("bin", "%", inc(elem("g0", const(0))),
                                                     const(3), ty="b")), const(5), ty="b")),
        "g3 = g0[++g0[1] % 3]":
            main_with(N("assign", "=", N("var", "g3", "g:g3", ty="b"),
                        elem("g0", N("bin", "%", inc(elem("g0", const(1))), const(3), ty="b")),
                        ty="b")),
        "g0[f1(g0) % 3] |= ++g0[1]":
            main_with(N("assign", "|=", elem("g0", N("bin", "%", N("call", "f1", [arr("g0")], ty="b"),
                                                      const(3), ty="b")),
                        inc(elem("g0", const(1))), ty="b")),
        "f1(g0) + g0[2]":
            main_with(N("bin", "+", N("call", "f1", [arr("g0")], ty="b"), elem("g0", const(2)),
                        ty="b")),
    }
    good = {
        "g0[0] |= *(g0 + g3 % 3)":
            main_with(N("assign", "|=", elem("g0", const(0)),
                        N("deref", N("bin", "+", arr("g0"), N("bin", "%", N("var", "g3", "g:g3", ty="b"),
                                                                 const(3), ty="b"),
                                     ty=("p", "g0", "char")), ty="b"), ty="b")),
        "g3 = f1(g0)":
            main_with(N("assign", "=", N("var", "g3", "g:g3", ty="b"), N("call", "f1", [arr("g0")], ty="b"),
                        ty="b")),
        "f1(&g0[++g3 % 3]), then ++g0[0] || g0[0]":
            main_with(N("call", "f1", [N("addr", elem("g0", N("bin", "%", inc(N("var", "g3", "g:g3", ty="b")),
                                                                 const(3), ty="b")),
                                         ty=("p", "g0", "char"))], ty="b"),
                      N("bin", "||", inc(elem("g0", const(0))), elem("g0", const(0)), ty="b")),
    }
    return G, bad, good


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=1000)
    o = ap.parse_args()
    fails = []
    G, bad, good = cases()
    for text, m in bad.items():
        P = program(G, [writer(), m])
        if zgen.sequencing_fault(P) is None or zgen.evaluate(P) is not None:
            fails.append("not refused: " + text)
    for text, m in good.items():
        P = program(G, [writer(), m])
        if zgen.sequencing_fault(P) is not None or zgen.evaluate(P) is None:
            fails.append("refused: %s (%s)" % (text, zgen.sequencing_fault(P)))

    check = zgen.sequencing_fault
    thrown = []

    def counting(P):
        f = check(P)
        if f:
            thrown.append(f)
        return f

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
    finally:
        zgen.sequencing_fault = check
    for f in fails:
        print(f)
    print("%d sequencing cases, %d seeds: %s" % (len(bad) + len(good), o.count + len(ONCE_UNDEFINED),
                                                 "%d failures" % len(fails) if fails else "ok"))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
