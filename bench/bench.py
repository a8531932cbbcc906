#!/usr/bin/env python3
"""Throughput benchmark: zarvo against cat and tcc on generated sources.

Usage: bench.py ZARVO [--sizes 1,10,100] [--repeat 5] [--dir DIR] [--keep DIR]

For each size it generates one valid source of the language (functions
with loops, switches, every operator class and strings, within the per-file
limits of the compiler), then times, best of --repeat runs each:
  zarvo -S prog.c            (writes prog.s)
  cat prog.c >/dev/null      plus
  cat prog.s >copy.s         (the same input and output bytes moved; the two
                              times are added)
  tcc -c prog.c              (the same program, when tcc is installed)
Every command is started directly, without a shell, and its files live in
one work folder (a RAM file system when /dev/shm exists, so that disk
write-back does not blur the figures). It prints MB/s of source, the time
ratios (above 1: zarvo is slower) and zarvo's peak resident memory.
"""
import argparse
import os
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


def timed(cmd, cwd, stdout):
    t0 = time.perf_counter()
    r = subprocess.run(cmd, cwd=cwd, stdout=stdout, stderr=subprocess.DEVNULL)
    t = time.perf_counter() - t0
    if r.returncode != 0:
        sys.exit("failed: %s (status %d)" % (" ".join(cmd), r.returncode))
    return t


def best(cmds, repeat, cwd, fresh=None):
    """Best of `repeat` runs of the command sequence `cmds`, each a pair
    (argv, output file or None), their times added. The file `fresh`, which
    the command writes, is removed before each run: every command writes
    into a new file, as cat's copy does (it is emptied before its timing),
    and no run pays for freeing the last run's output."""
    times = []
    for _ in range(repeat):
        if fresh and os.path.exists(os.path.join(cwd, fresh)):
            os.remove(os.path.join(cwd, fresh))
        total = 0.0
        for cmd, out in cmds:
            with open(os.path.join(cwd, out) if out else os.devnull, "wb") as f:
                total += timed(cmd, cwd, f)
        times.append(total)
    return min(times)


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


def workdir(args):
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        return args.keep
    base = args.dir
    if base is None and os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        base = "/dev/shm"
    return tempfile.mkdtemp(prefix="zarvo-bench-", dir=base)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("zarvo")
    ap.add_argument("--sizes", default="1,10,100",
                    help="loop bodies per function, one source per size")
    ap.add_argument("--repeat", type=int, default=5)
    ap.add_argument("--dir", help="folder for the work files (default /dev/shm or /tmp)")
    ap.add_argument("--keep", help="work in this folder and keep the files")
    args = ap.parse_args()
    zarvo = os.path.abspath(args.zarvo)
    tcc = shutil.which("tcc")
    work = workdir(args)
    print("work folder:", work)
    print("%8s %10s %10s %10s %10s %10s %8s %8s %10s" % (
        "reps", "src MB", "out MB", "zarvo MB/s", "cat MB/s", "tcc MB/s",
        "t zv/cat", "t zv/tcc", "peak KiB"))
    for reps in [int(s) for s in args.sizes.split(",")]:
        name = "prog%d.c" % reps
        out = "prog%d.s" % reps
        generate(os.path.join(work, name), reps)
        tz = best([([zarvo, "-S", name], None)], args.repeat, work, fresh=out)
        with open(os.path.join(work, out)) as f:
            if "0 error(s) in compilation" not in f.read():
                sys.exit("the generated program has errors: see " + os.path.join(work, out))
        tcat = best([(["cat", name], None), (["cat", out], "copy.s")], args.repeat, work)
        ttcc = None
        if tcc:
            ttcc = best([([tcc, "-w", "-c", name, "-o", "prog.o"], None)], args.repeat, work,
                        fresh="prog.o")
        peak = peak_of([zarvo, "-S", name], work)
        mb = os.path.getsize(os.path.join(work, name)) / 1e6
        omb = os.path.getsize(os.path.join(work, out)) / 1e6
        print("%8d %10.2f %10.2f %10.1f %10.1f %10s %8.2f %8s %10s" % (
            reps, mb, omb, mb / tz, mb / tcat,
            "%.1f" % (mb / ttcc) if ttcc else "-", tz / tcat,
            "%.2f" % (tz / ttcc) if ttcc else "-", peak if peak else "-"))
    print("MB/s: megabytes of source per second; t zv/...: zarvo's time over the other's")
    if not tcc:
        print("tcc is not installed (apt-get install tcc): its column is empty")
    if not args.keep:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
