#!/usr/bin/env python3
"""Differential test of the tool chain against the host model.

    difftest.py --zarvo-run build/zarvo-run [--seed N] [--count N] [-j N]
                [--config ARGS]... [--findings DIR] [--no-reduce]
                [--reduce-limit N] [--progress N]

Generates --count programs from --seed on (zgen.py), runs each with
zarvo-run -p 16f84 in every configuration (default: the checked build and
-u; each --config replaces the list, its text is passed to zarvo-run, for
example --config "-u" --config "-u -O0"), and compares how the run stopped,
the stack balance, main's result and every global with the model's values.
A program that differs is kept in the findings folder with the outputs,
and reduced to a small program that still differs (reduced.c, with its
expect lines from the model); --reduce-limit N reduces only the first N
programs that differ (a long run over a known fault would spend its time
reducing). --progress N prints a line every N programs. At the end a table
gives, per configuration, the programs run, passed, differing (a run that
hangs, stopping at the cycle limit or the wall clock, counted apart),
refused and too big, and the seeds of each that differed. Exit status: 0 no
mismatch, 1 a mismatch, 77 skipped (ZARVO_SKIP_RUN=1); 1 also when gpasm
or gpsim is missing.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import multiprocessing
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zgen  # noqa: E402

TARGET = "16f84"
OPTS = None
REDUCED = None            # programs reduced so far, shared by the workers
HANG = ("cycle limit", "timeout")


def expected(P, res, G, addr):
    """The lines zarvo-run must print, global by global (name -> text)."""
    want = {"stop": "halt", "stack": "balanced", "result": str(res)}
    for g in P.globals:
        vals = []
        for v in G[g.name]:
            if isinstance(v, tuple):
                obj, off = v
                v = 0 if obj is None else (addr[obj] + off) & 0xFF
            vals.append(str(v))
        want[g.name] = " ".join(vals)
    return want


def parse_run(text):
    got = {}
    for line in text.splitlines():
        m = re.match(r"^(stop|result|stack|cycles|target): (.*)$", line)
        if m:
            got[m.group(1)] = m.group(2)
            continue
        m = re.match(r"^(\w+) =(.*)$", line)
        if m:
            got[m.group(1)] = m.group(2).strip()
    return got


def listing_addresses(lst):
    addr = {}
    try:
        with open(lst, errors="replace") as f:
            for line in f:
                m = re.match(r"^(\w+)_\s+([0-9A-Fa-f]{8})\s*$", line)
                if m:
                    addr[m.group(1)] = int(m.group(2), 16)
    except OSError:
        pass
    return addr


TOO_BIG = re.compile(r"program memory|does not fit|too many words|ROM", re.I)


def run_config(src, P, model, cfg, work, zrun):
    """One run: (kind, detail, output). kind: pass, mismatch, hang (a
    mismatch that stopped at the cycle limit or the clock), refused, toobig."""
    path = os.path.join(work, "p.c")
    with open(path, "w") as f:
        f.write(src)
    # The cycle limit stops a program that hangs; the clock only guards
    # against a simulator that does not, so it is far from any real run.
    cmd = [zrun, "-p", TARGET, "-t", "600"] + cfg.split() + ["p.c"]
    try:
        pr = subprocess.run(cmd, cwd=work, capture_output=True, text=True, timeout=900)
        out, err = pr.stdout, pr.stderr
    except subprocess.TimeoutExpired:
        return "hang", ["zarvo-run timed out"], "", ""
    got = parse_run(out)
    stop = got.get("stop", "")
    if stop.startswith("does not"):
        if TOO_BIG.search(err):
            return "toobig", [stop], out, err
        return "refused", [stop], out, err
    res, G = model
    addr = {}
    if any(g.ptr is not None for g in P.globals):
        # zarvo-run keeps its listing to itself: assemble the same .s once more
        # (checked unless -u, as zarvo-run builds it) for the data addresses.
        zas = os.path.join(os.path.dirname(zrun), "zarvo-as")
        opts = [o for o in cfg.split() if o != "-u"] + ([] if "-u" in cfg.split() else ["-c"])
        subprocess.run([zas, "-p", TARGET] + opts + ["p.s"], cwd=work, capture_output=True, timeout=900)
        addr = listing_addresses(os.path.join(work, "p.lst"))
    want = expected(P, res, G, addr)
    diffs = []
    for key, w in want.items():
        if got.get(key) != w:
            diffs.append("%s: want %s, got %s" % (key, w, got.get(key, "(nothing)")))
    if not diffs:
        return "pass", diffs, out, err
    return ("hang" if stop.startswith(HANG) else "mismatch"), diffs, out, err


def header(P, model, addr=None):
    return ""


def expect_comment(P, res, G):
    """expect lines for a run test; pointer globals are left out (addresses)."""
    lines = ["expect: result: %d" % res]
    for g in P.globals:
        if g.ptr is None:
            lines.append("expect: %s = %s" % (g.name, " ".join(str(v) for v in G[g.name])))
    return "/* Found by the differential tester (tests/diff).\n   target: 16f84\n" + \
        "\n".join("   " + l for l in lines) + " */\n"


# ------------------------------------------------------------------ reducer

def children_paths(P):
    """Every slot of the tree: (path, kind) with kind 'stmts', 'stmt', 'expr', 'lvalue'."""
    out = []

    def stmt_list(lst, path):
        out.append((path, "stmts"))
        for i, s in enumerate(lst):
            stmt(s, path + (i,))

    def stmt(s, path):
        out.append((path, "stmt"))
        for j, x in enumerate(s.a):
            if isinstance(x, zgen.Node):
                if x.k in zgen.STMT_KINDS:
                    stmt(x, path + (j,))
                else:
                    expr(x, path + (j,), False)
            elif isinstance(x, list) and s.k == "block" and j == 1:
                stmt_list(x, path + (j,))
            elif isinstance(x, list) and s.k == "switch":
                out.append((path + (j,), "cases"))
                for ci, (_, body) in enumerate(x):
                    stmt_list(body, path + (j, ci, 1))

    def expr(e, path, lv):
        out.append((path, "lvalue" if lv else "expr"))
        for j, x in enumerate(e.a):
            if isinstance(x, zgen.Node):
                islv = (e.k == "assign" and j == 1) or (e.k == "incdec" and j == 2) or \
                       (e.k == "addr" and j == 0)
                expr(x, path + (j,), islv)
            elif isinstance(x, list):
                for i, y in enumerate(x):
                    expr(y, path + (j, i), False)

    for fi, f in enumerate(P.funcs):
        stmt_list(f.body, (fi,))
    return out


def resolve(P, path):
    cur = P.funcs[path[0]].body
    for i in path[1:]:
        cur = cur.a[i] if isinstance(cur, zgen.Node) else cur[i]
    return cur


def replace(P, path, new):
    parent = resolve(P, path[:-1])
    if isinstance(parent, zgen.Node):
        parent.a[path[-1]] = new
    else:
        parent[path[-1]] = new


def candidates(P):
    """Smaller programs, larger cuts first."""
    slots = children_paths(P)
    for path, kind in slots:
        if kind in ("stmts", "cases"):
            lst = resolve(P, path)
            n = len(lst)
            size = n // 2
            while size >= 1:
                for start in range(0, n, size):
                    Q = P.copy()
                    l2 = resolve(Q, path)
                    del l2[start:start + size]
                    yield Q
                size //= 2
    for path, kind in slots:
        if kind == "stmt" and len(path) > 1:
            s = resolve(P, path)
            subs = [x for x in s.a if isinstance(x, zgen.Node) and x.k in zgen.STMT_KINDS]
            if s.k == "block":
                subs = [x for x in s.a[1]] if len(s.a[1]) == 1 else []
            for x in subs + ([zgen.Node("empty")] if s.k != "empty" else []):
                Q = P.copy()
                replace(Q, path, x.copy())
                yield Q
    for path, kind in slots:
        if kind == "expr":
            e = resolve(P, path)
            subs = [x for j, x in enumerate(e.a) if isinstance(x, zgen.Node) and x.ty == e.ty
                    and not ((e.k == "assign" and j == 1) or (e.k == "incdec" and j == 2))]
            if e.k == "call":
                subs = []
            if e.ty == "b" and e.k != "const":
                subs += [zgen.Node("const", 0, 0, ty="b"), zgen.Node("const", 1, 0, ty="b")]
            for x in subs:
                Q = P.copy()
                replace(Q, path, x.copy())
                yield Q
    # functions, globals and locals nobody names any more
    text = zgen.print_program(P)
    for fi, f in enumerate(P.funcs[:-1]):
        if not re.search(r"\b%s\(" % f.name, text.split("\n%s(" % f.name, 1)[0] +
                         text.split("\n%s(" % f.name, 1)[1].split("\n}\n", 1)[1]):
            Q = P.copy()
            del Q.funcs[fi]
            yield Q
    for g in P.globals:
        if len(re.findall(r"\b%s\b" % g.name, text)) == 1:
            Q = P.copy()
            Q.globals = [x for x in P.globals if x is not g]
            yield Q
    if P.regs:
        Q = P.copy()                       # no registers: the model refuses it if one is still read
        Q.regs = []
        for f in Q.funcs:
            f.body = [s for s in f.body if not (s.k == "expr" and s.a[0].k == "assign"
                                                and s.a[0].a[1].k == "var" and s.a[0].a[1].a[1].startswith("r:"))]
        yield Q
    for fi, f in enumerate(P.funcs):
        for v in f.locals:
            if len(re.findall(r"\b%s\b" % v.name, text)) <= 1:
                Q = P.copy()
                Q.funcs[fi].locals = [x for x in f.locals if x is not v]
                yield Q


def reduce(P, cfg, kind, zrun, work, budget=600):
    tests = 0
    best = P
    progress = True
    while progress and tests < budget:
        progress = False
        for Q in candidates(best):
            model = zgen.evaluate(Q)
            if model is None:
                continue
            tests += 1
            k, _, _, _ = run_config(zgen.print_program(Q), Q, model, cfg, work, zrun)
            if k == kind:
                best = Q
                progress = True
                break
            if tests >= budget:
                break
    return best


# ------------------------------------------------------------------ driver

def one(seed):
    """Runs the program of seed in every configuration: (seed, overall kind,
    summary lines, the kind of each configuration's run)."""
    o = OPTS
    P, res, G = zgen.generate(seed)
    src = zgen.print_program(P, "/* seed %d */" % seed)
    work = tempfile.mkdtemp(prefix="zdiff.")
    try:
        results = []
        for cfg in o.config:
            kind, diffs, out, err = run_config(src, P, (res, G), cfg, work, o.zarvo_run)
            results.append((cfg, kind, diffs, out, err))
        kinds = [r[1] for r in results]
        bad = [r for r in results if r[1] in ("mismatch", "hang", "refused")]
        if not bad:
            return seed, "toobig" if "toobig" in kinds else "pass", [], kinds
        d = os.path.join(o.findings, "seed%d" % seed)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "prog.c"), "w") as f:
            f.write(src)
        with open(os.path.join(d, "model.txt"), "w") as f:
            f.write("result: %d\n" % res)
            for k, vs in G.items():
                f.write("%s = %s\n" % (k, " ".join(str(v) for v in vs)))
        summary = []
        for cfg, kind, diffs, out, err in results:
            tag = cfg.replace(" ", "") or "default"
            with open(os.path.join(d, "run%s.txt" % tag), "w") as f:
                f.write(out + "\n--- stderr\n" + err)
            if kind in ("mismatch", "refused"):
                summary.append("[%s] %s: %s" % (cfg or "checked", kind, "; ".join(diffs)))
        if not o.no_reduce and take_reduction(o):
            cfg, kind = bad[0][0], bad[0][1]
            R = reduce(P, cfg, kind, o.zarvo_run, work)
            m = zgen.evaluate(R)
            with open(os.path.join(d, "reduced.c"), "w") as f:
                f.write(expect_comment(R, *m) + zgen.print_program(R))
            k, diffs, out, err = run_config(zgen.print_program(R), R, m, cfg, work, o.zarvo_run)
            summary.append("reduced [%s] %s: %s" % (cfg or "checked", k, "; ".join(diffs)))
        with open(os.path.join(d, "summary.txt"), "w") as f:
            f.write("\n".join(summary) + "\n")
        return seed, "mismatch", summary, kinds
    finally:
        shutil.rmtree(work, ignore_errors=True)


def take_reduction(o):
    """Whether this mismatch is reduced: all of them, or the first --reduce-limit."""
    if o.reduce_limit is None:
        return True
    with REDUCED.get_lock():
        if REDUCED.value >= o.reduce_limit:
            return False
        REDUCED.value += 1
        return True


def init(o, reduced):
    global OPTS, REDUCED
    OPTS = o
    REDUCED = reduced
    if o.model_fault:          # a wrong model: x - 1 gives x
        right = zgen.binop
        zgen.binop = lambda op, a, b: a if op == "-" and b == 1 else right(op, a, b)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zarvo-run", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("-j", type=int, default=8)
    ap.add_argument("--config", action="append")
    ap.add_argument("--findings", default="diff-findings")
    ap.add_argument("--no-reduce", action="store_true")
    ap.add_argument("--reduce-limit", type=int, help="reduce only the first N programs that differ")
    ap.add_argument("--progress", type=int, default=0, help="a progress line every N programs")
    ap.add_argument("--model-fault", action="store_true",
                    help="break the model's x - 1 (checks that a mismatch fails and is reduced)")
    # "--config -u": the value starts with "-", which argparse would read
    # as an option; joined to "--config=-u" it is the value.
    argv, args = sys.argv[1:], []
    while argv:
        a = argv.pop(0)
        if a == "--config" and argv:
            a = "--config=" + argv.pop(0)
        args.append(a)
    o = ap.parse_args(args)
    if o.config is None:
        o.config = ["", "-u"]
    o.zarvo_run = os.path.abspath(o.zarvo_run)
    o.findings = os.path.abspath(o.findings)
    # Skipped only when asked for; a missing simulator is a failure.
    if os.environ.get("ZARVO_SKIP_RUN") == "1":
        print("SKIP: ZARVO_SKIP_RUN=1")
        return 77
    if not shutil.which("gpasm") or not shutil.which("gpsim"):
        print("FAIL: gpasm or gpsim not installed (bash tests/setup.sh; ZARVO_SKIP_RUN=1 skips)")
        return 1
    counts = {"pass": 0, "mismatch": 0, "toobig": 0}
    per = {c: {"pass": 0, "mismatch": 0, "hang": 0, "refused": 0, "toobig": 0, "seeds": []} for c in o.config}
    bad = []
    start = time.time()
    done = 0
    with ProcessPoolExecutor(max_workers=o.j, initializer=init,
                             initargs=(o, multiprocessing.Value("i", 0))) as ex:
        for seed, kind, summary, kinds in ex.map(one, range(o.seed, o.seed + o.count), chunksize=4):
            counts[kind] += 1
            done += 1
            for cfg, k in zip(o.config, kinds):
                per[cfg][k] += 1
                if k in ("mismatch", "hang", "refused"):
                    per[cfg]["seeds"].append(seed)
            if kind == "mismatch":
                bad.append(seed)
                print("seed %d: MISMATCH (kept in %s/seed%d)" % (seed, o.findings, seed))
                for s in summary:
                    print("   " + s)
            if o.progress and done % o.progress == 0:
                el = time.time() - start
                print("progress: %d of %d programs, %d differ, %.0f s, %.1f programs/s"
                      % (done, o.count, len(bad), el, done / el))
            sys.stdout.flush()
    print("%-16s %8s %8s %8s %6s %8s %8s" % ("configuration", "programs", "pass", "mismatch", "hang",
                                              "refused", "too big"))
    for cfg in o.config:
        c = per[cfg]
        print("%-16s %8d %8d %8d %6d %8d %8d" % (repr(cfg), o.count, c["pass"], c["mismatch"], c["hang"],
                                                 c["refused"], c["toobig"]))
    for cfg in o.config:
        if per[cfg]["seeds"]:
            print("seeds that differ in %r: %s" % (cfg, " ".join(map(str, per[cfg]["seeds"]))))
    print("programs %d (seeds %d..%d), configurations %s: %d pass, %d mismatch, %d too big, %.0f s"
          % (o.count, o.seed, o.seed + o.count - 1, ", ".join(repr(c) for c in o.config),
             counts["pass"], counts["mismatch"], counts["toobig"], time.time() - start))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
