#!/usr/bin/env python3
"""Throughput benchmark: zarvo against cat and tcc on generated sources.

Usage: bench.py ZARVO [--sizes 1,10,100] [--repeat 5] [--keep DIR]

For each size it generates one valid source of the language (functions
with loops, switches, every operator class and strings, within the per-file
limits of the compiler), then times, best of --repeat runs:
  zarvo  prog.c              (writes prog.s)
  cat    prog.c and prog.s   (reads the same input and output bytes, writes the output bytes)
  tcc -c prog.c              (when tcc is installed)
and prints MB/s of source, the ratios, and zarvo's peak resident memory.
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

FUNCS = 120  # stays well inside the 146 global entries

BODY = """\
\tfor (i = 0; i < 10; i++) {
\t\tj = (a + i) * 3 - (a / 2) %% 5;
\t\tif (j > 7 && i != 3 || !a) buf[i & 7] = j << 1 | 1;
\t\telse buf[i & 7] = j >> 1 ^ 0x55;
\t\tswitch (j & 3) { case 0: a += j; break; case 1: a -= 1; break; default: a = a ? j : i; }
\t\twhile (j) { j--; if (j == 2) continue; if (j == 5) break; }
\t\tdo { j++; } while (j < 3);
\t\tp = b + (j & 7); *p = ~j; k = *p + f%d(j, b);
\t}
"""


def generate(path, reps):
    with open(path, "w") as f:
        f.write("char g0;\nint g1[8];\n")
        f.write("f0(a, b) int a; char *b;\n{\n\treturn a + 1;\n}\n")
        for n in range(1, FUNCS):
            f.write("f%d(a, b) int a; char *b;\n{\n" % n)
            f.write("\tint i, j, k; char buf[8]; char *p;\n")
            f.write("\tb = \"s%d\";\n" % n)
            for _ in range(reps):
                f.write(BODY % (n - 1))
            f.write("\tg1[a & 7] = k;\n\treturn a;\n}\n")
        f.write("main()\n{\n\tg0 = f%d(1, \"x\");\n}\n" % (FUNCS - 1))


def best(cmd, repeat, cwd, shell=False):
    times = []
    peak = 0
    for _ in range(repeat):
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        t0 = time.perf_counter()
        r = subprocess.run(cmd, cwd=cwd, shell=shell, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        t = time.perf_counter() - t0
        if r.returncode != 0:
            sys.exit("failed: %s (status %d)" % (cmd, r.returncode))
        times.append(t)
        peak = max(peak, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, before)
    return min(times), peak


def peak_of(cmd, cwd):
    """Peak resident set of one run, in KiB, measured by GNU time."""
    if not shutil.which("/usr/bin/time"):
        return None
    r = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, cwd=cwd,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        return int(r.stderr.strip().splitlines()[-1])
    except (ValueError, IndexError):
        return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("zarvo")
    ap.add_argument("--sizes", default="1,10,100")
    ap.add_argument("--repeat", type=int, default=5)
    ap.add_argument("--keep")
    args = ap.parse_args()
    zarvo = os.path.abspath(args.zarvo)
    tcc = shutil.which("tcc")
    work = args.keep or tempfile.mkdtemp(prefix="zarvo-bench-")
    os.makedirs(work, exist_ok=True)
    print("%8s %10s %10s %10s %10s %10s %8s %8s %10s" % (
        "reps", "src MB", "out MB", "zarvo MB/s", "cat MB/s", "tcc MB/s",
        "t zv/cat", "t zv/tcc", "peak KiB"))
    for reps in [int(s) for s in args.sizes.split(",")]:
        src = os.path.join(work, "prog%d.c" % reps)
        generate(src, reps)
        name = os.path.basename(src)
        out = name[:-1] + "s"
        tz, _ = best([zarvo, "-S", name], args.repeat, work)
        with open(os.path.join(work, out)) as f:
            if "0 error(s) in compilation" not in f.read():
                sys.exit("the generated program has errors: see " + os.path.join(work, out))
        tcat, _ = best("cat %s >/dev/null && cat %s >copy.s" % (name, out), args.repeat, work,
                       shell=True)
        ttcc = None
        if tcc:
            ttcc, _ = best([tcc, "-w", "-c", name, "-o", "prog.o"], args.repeat, work)
        peak = peak_of([zarvo, "-S", name], work)
        mb = os.path.getsize(src) / 1e6
        omb = os.path.getsize(os.path.join(work, out)) / 1e6
        print("%8d %10.2f %10.2f %10.1f %10.1f %10s %8.2f %8s %10s" % (
            reps, mb, omb, mb / tz, mb / tcat,
            "%.1f" % (mb / ttcc) if ttcc else "-", tz / tcat,
            "%.2f" % (tz / ttcc) if ttcc else "-", peak if peak else "-"))
    if not tcc:
        print("tcc is not installed (apt-get install tcc): its column is empty")
    if not args.keep:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
