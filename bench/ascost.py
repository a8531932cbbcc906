#!/usr/bin/env python3
"""zarvo-as's own cost: -O1 and -O2 against the literal translation -O0.

    python3 bench/ascost.py [--build build] [--target 16f84] [--quick]
                            [--no-callgrind] [--repeat 3] [--markdown]

Builds nothing: it takes zarvo and zarvo-as from --build. Every run is
`zarvo-as -p TARGET -On -S x.s` (translation only: gpasm's cost is not
counted), in a private work folder (/dev/shm when it exists).

1. The programs of bench/codesize.py (examples/, tests/run/progs and an
   empty main()): the instructions (Ir) callgrind counts for the whole run
   of -O0, -O1 and -O2, one run at a time, and the ratios -O1/-O0 and
   -O2/-O0, with their geometric mean and the worst. Goal: -O1 at most 3
   times -O0 on every program.
2. Generated sources, each one zarvo run giving a .s of about 10k, 50k and
   135k lines: N functions of the same size (about 1,070 lines of .s each,
   the bodies varied: locals, arrays, pointers, calls, loops, switches,
   compares, multiplications), so the size grows with N and not with the
   length of a function; the compiler's 150 global names allow up to 140
   (about 150k lines). Wall time of -O0 and -O1, best of --repeat rounds
   (each round runs both), their ratio and the -O1 seconds per 10k lines
   (linear growth: a flat column); with callgrind also the instructions of
   one run of each, their ratio and the -O1 instructions per line, which a
   busy machine does not change. Goal: -O1 within 3 times -O0, growing
   linearly.

--quick: one round and only the 10k file. --no-callgrind: leaves out the
instructions (for machines without valgrind).
"""
import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codesize  # noqa: E402  (its list of the benchmark programs)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOAL = 3.0
SIZES = [10000, 50000, 135000]
# The compiler's symbol table has 150 global entries: 2 globals, 4 leaves,
# main and at most MAXFUNCS generated functions (about 150k lines of .s).
MAXFUNCS = 140
REPS = 3  # bodies per function: about 1,070 lines of .s


def programs():
    """(label, path) of the programs bench/codesize.py measures, in its order."""
    return codesize.programs()


# --- the generated sources ------------------------------------------------

LEAF = [
    "l0(a) int a;\n{\n\treturn a + 1;\n}\n",
    "l1(a, b) int a, b;\n{\n\tif (a > b) return a - b;\n\treturn b - a;\n}\n",
    "l2(p, n) char *p; int n;\n{\n\tint s;\n\ts = 0;\n"
    "\twhile (n--) s += *p++;\n\treturn s;\n}\n",
    "l3(a) int a;\n{\n\tg1[a & 7] = a;\n\treturn g0 ^ a;\n}\n",
]

# The bodies use the parameters a, b and the locals i, j, k, n, buf, p;
# %(f)d is the function's number, %(c)d a constant that varies with it.
BODIES = [
    """\
\tfor (i = 0; i < 10; i++) {
\t\tj = (a + i) * 3 - (a / 2) %% 5;
\t\tif (j > 7 && i != 3 || !a) buf[i & 7] = j << 1 | 1;
\t\telse buf[i & 7] = j >> 1 ^ %(c)d;
\t\tswitch (j & 3) { case 0: a += j; break; case 1: a -= 1; break; default: a = a ? j : i; }
\t\twhile (j) { j--; if (j == 2) continue; if (j == 5) break; }
\t\tdo { j++; } while (j < 3);
\t\tp = buf + (j & 7); *p = ~j; k = *p + l0(j);
\t}
""",
    """\
\tn = 0;
\tfor (i = 0; i < 8; i++) buf[i] = i * %(c)d + b;
\tfor (i = 0; i < 8; i++) {
\t\tif (buf[i] < b) n++;
\t\telse if (buf[i] >= a) n += 2;
\t\tif (buf[i] == k || buf[i] != j) k = l1(buf[i], k);
\t\tif (a <= i) g1[i & 7] += buf[i];
\t}
\tk = l2(buf, 8) + n;
\tj = a > b ? a : b;
\tif (j < k) { a = j; b = k; } else { a = k; b = j; }
""",
    """\
\ti = a;
\twhile (i > 0) {
\t\tk = k * 2 + (i & 1);
\t\tif (k >= %(c)d) k -= %(c)d;
\t\ti = i >> 1;
\t}
\tn = 0;
\tdo {
\t\tn += l3(n + k);
\t\tj = g1[n & 7];
\t\tif (j == 0) break;
\t} while (n < 5);
\tswitch (n) {
\tcase 1: g0 = 1; break;
\tcase 2: g0 = k; break;
\tcase 3: g0 = a %% (b | 1); break;
\tcase 5: g0 = a + b; break;
\tdefault: g0 = 0;
\t}
\tb += g0;
""",
]


def generate(path, funcs):
    """A program of `funcs` functions f0.. (each REPS bodies), the leaves
    they call and a main that calls each of them: the call depth stays at
    startup, main, f, leaf and the run-time routines."""
    with open(path, "w") as f:
        f.write("char g0;\nint g1[8];\n")
        for leaf in LEAF:
            f.write(leaf)
        for n in range(funcs):
            f.write("f%d(a, b) int a, b;\n{\n" % n)
            f.write("\tint i, j, k, n; char buf[8]; char *p;\n\tj = k = 0;\n")
            for r in range(REPS):
                f.write(BODIES[(n + r) % len(BODIES)] % {"f": n, "c": 3 + (n * 7 + r) % 90})
            f.write("\tg1[a & 7] = k;\n\treturn a + b;\n}\n")
        f.write("main()\n{\n\tint s;\n\ts = 0;\n")
        for n in range(funcs):
            f.write("\ts += f%d(s, %d);\n" % (n, n & 15))
        f.write("\tg0 = s;\n}\n")


def lines(path):
    with open(path, "rb") as f:
        return sum(1 for _ in f)


def compile_c(build, work, name):
    """Compiles work/name with zarvo; the .s path, or None."""
    r = subprocess.run([os.path.join(build, "zarvo"), name], cwd=work,
                       capture_output=True, text=True)
    s = os.path.join(work, os.path.splitext(name)[0] + ".s")
    if r.returncode or not os.path.exists(s):
        return None
    return s


def translate(build, target, level, s, work):
    return subprocess.run([os.path.join(build, "zarvo-as"), "-p", target, "-O%d" % level, "-S",
                           os.path.basename(s)], cwd=work, capture_output=True, text=True)


def sized(build, target, work, want):
    """The generated .s of about `want` lines: (path, lines, functions)."""
    probe = os.path.join(work, "probe.c")
    count = []
    for funcs in (1, 3):
        generate(probe, funcs)
        s = compile_c(build, work, "probe.c")
        if not s:
            sys.exit("zarvo does not compile the generated program: see " + probe)
        count.append(lines(s))
    per = (count[1] - count[0]) / 2.0
    funcs = max(1, min(MAXFUNCS, int(round((want - count[0]) / per)) + 1))
    name = "gen%d.c" % want
    generate(os.path.join(work, name), funcs)
    s = compile_c(build, work, name)
    if not s:
        sys.exit("zarvo does not compile %s (%d functions)" % (name, funcs))
    with open(s) as f:
        if "0 error(s) in compilation" not in f.read():
            sys.exit("the generated program has errors: see " + s)
    for level in (0, 1):
        r = translate(build, target, level, s, work)
        if r.returncode or r.stderr.strip():
            sys.exit("zarvo-as -O%d -S %s: %s" % (level, s, r.stderr.strip()[:500] or
                                                   "status %d" % r.returncode))
    return s, lines(s), funcs


def best_times(build, target, s, work, repeat):
    """Best wall time of -O0 and of -O1 over `repeat` rounds; each round
    runs both, so that a change in the machine's load hits the two alike."""
    best = [float("inf"), float("inf")]
    for _ in range(repeat):
        for level in (0, 1):
            t0 = time.perf_counter()
            r = translate(build, target, level, s, work)
            best[level] = min(best[level], time.perf_counter() - t0)
            if r.returncode:
                sys.exit("zarvo-as -O%d -S %s failed" % (level, s))
    return best


# --- the callgrind table --------------------------------------------------

def callgrind(cmd, work):
    """Ir of one run of `cmd` under callgrind, or a reason it has none."""
    out = os.path.join(work, "callgrind.out")
    r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + cmd,
                       cwd=work, capture_output=True, text=True)
    if r.returncode:
        return "does not translate"
    with open(out) as f:
        text = f.read()
    os.remove(out)
    m = re.search(r"^summary:\s*(\d+)", text, re.M) or re.search(r"^totals:\s*(\d+)", text, re.M)
    return int(m.group(1)) if m else "no summary"


def instructions(build, target, level, s, work):
    return callgrind([os.path.join(build, "zarvo-as"), "-p", target, "-O%d" % level, "-S",
                      os.path.basename(s)], work)


def geomean(xs):
    return math.exp(sum(math.log(x) for x in xs) / len(xs)) if xs else float("nan")


def table(head, rows, markdown):
    if markdown:
        print("| " + " | ".join(head) + " |")
        print("|" + "|".join("---" if i == 0 else "---:" for i in range(len(head))) + "|")
        for r in rows:
            print("| " + " | ".join(r) + " |")
    else:
        w = [max(len(r[i]) for r in rows + [head] if i < len(r)) for i in range(len(head))]
        for r in [head] + rows:
            print("  ".join(c.ljust(w[i]) if i == 0 else c.rjust(w[i])
                            for i, c in enumerate(r)).rstrip())


def program_table(o, work):
    head = ["program", "Ir -O0", "Ir -O1", "Ir -O2", "O1/O0", "O2/O0"]
    rows, r1, r2 = [], [], []
    empty = os.path.join(work, "empty.c")
    with open(empty, "w") as f:
        f.write("main()\n{\n}\n")
    for label, path in programs() + [("empty", empty)]:
        one = tempfile.mkdtemp(prefix="p.", dir=work)
        name = os.path.basename(path)
        shutil.copy(path, one)
        s = os.path.join(one, os.path.splitext(name)[0] + ".s")
        if name.endswith(".c") and not compile_c(o.build, one, name):
            rows.append([label, "does not compile", "", "", "", ""])
        else:
            ir = [instructions(o.build, o.target, lv, s, one) for lv in (0, 1, 2)]
            bad = next((x for x in ir if isinstance(x, str)), None)
            if bad:
                rows.append([label, bad, "", "", "", ""])
            else:
                r1.append((ir[1] / ir[0], label))
                r2.append((ir[2] / ir[0], label))
                rows.append([label] + ["{:,}".format(x) for x in ir] +
                            ["%.2f" % r1[-1][0], "%.2f" % r2[-1][0]])
        shutil.rmtree(one, ignore_errors=True)
    table(head, rows, o.markdown)
    start = callgrind([os.path.join(o.build, "zarvo-as"), "--version"], work)
    if isinstance(start, int):
        print("\nof every run, {:,} Ir are the start-up and exit alone "
              "(zarvo-as --version)".format(start))
    if r1:
        w1, w2 = max(r1), max(r2)
        print("\ngeometric mean O1/O0 %.2f, O2/O0 %.2f; worst O1/O0 %.2f (%s), O2/O0 %.2f (%s)"
              % (geomean([x for x, _ in r1]), geomean([x for x, _ in r2]), w1[0], w1[1],
                 w2[0], w2[1]))
        print("goal -O1 <= %g x -O0 on every program: %s (%d of %d above)"
              % (GOAL, "holds" if w1[0] <= GOAL else "NOT met",
                 sum(1 for x, _ in r1 if x > GOAL), len(r1)))


def size_table(o, work, withir):
    head = ["lines", "functions", "s -O0", "s -O1", "O1/O0", "O1 s/10k lines"]
    if withir:
        head += ["Ir O1/O0", "O1 Ir/line"]
    rows, ratios, per, irratios, irper = [], [], [], [], []
    for want in SIZES[:1] if o.quick else SIZES:
        s, n, funcs = sized(o.build, o.target, work, want)
        t0, t1 = best_times(o.build, o.target, s, work, o.repeat)
        ratios.append(t1 / t0)
        per.append(t1 / n * 10000)
        rows.append([str(n), str(funcs), "%.3f" % t0, "%.3f" % t1, "%.2f" % (t1 / t0),
                     "%.3f" % per[-1]])
        if withir:
            i0, i1 = (instructions(o.build, o.target, level, s, work) for level in (0, 1))
            if isinstance(i0, int) and isinstance(i1, int):
                irratios.append(i1 / i0)
                irper.append(i1 / n)
                rows[-1] += ["%.2f" % (i1 / i0), "{:,}".format(round(i1 / n))]
            else:
                rows[-1] += ["", ""]
    table(head, rows, o.markdown)
    print("\nbest of %d runs; -O1 per 10k lines from %.3f to %.3f s (largest file against "
          "smallest %.2f)" % (o.repeat, min(per), max(per), per[-1] / per[0]))
    print("goal -O1 <= %g x -O0 at every size, by wall time: %s (worst %.2f)"
          % (GOAL, "holds" if max(ratios) <= GOAL else "NOT met", max(ratios)))
    if irratios:
        print("by instructions: %s (worst %.2f); -O1 Ir per line from %s to %s (largest file "
              "against smallest %.2f)"
              % ("holds" if max(irratios) <= GOAL else "NOT met", max(irratios),
                 "{:,}".format(round(min(irper))), "{:,}".format(round(max(irper))),
                 irper[-1] / irper[0]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--target", default="16f84")
    ap.add_argument("--repeat", type=int, default=None, help="timed runs, the best counts (3)")
    ap.add_argument("--quick", action="store_true", help="one timed run, only the 10k file")
    ap.add_argument("--no-callgrind", action="store_true", help="leave out the Ir table")
    ap.add_argument("--markdown", action="store_true", help="print Markdown tables")
    o = ap.parse_args()
    o.build = os.path.abspath(o.build)
    if o.repeat is None:
        o.repeat = 1 if o.quick else 3
    for tool in ("zarvo", "zarvo-as"):
        if not os.access(os.path.join(o.build, tool), os.X_OK):
            print("%s not found in %s (build first, or give --build)" % (tool, o.build))
            return 3
    base = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None
    work = tempfile.mkdtemp(prefix="zascost.", dir=base)
    try:
        print("zarvo-as -p %s -S, from %s\n" % (o.target, o.build))
        withir = not o.no_callgrind and shutil.which("valgrind") is not None
        if o.no_callgrind:
            print("(instructions left out: --no-callgrind)\n")
        elif not withir:
            print("(instructions left out: no valgrind)\n")
        else:
            print("Instructions (callgrind Ir, the whole run) on the benchmark programs:\n")
            program_table(o, work)
            print()
        print("Wall time on generated sources (one zarvo run each), and with callgrind the "
              "instructions:\n")
        size_table(o, work, withir)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
