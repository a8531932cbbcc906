#!/usr/bin/env python3
"""Two builds of zarvo-as write the same translation of random programs.

A change to zarvo-as that must not change its output (a new representation,
a faster pass) is checked here: each program that zgen.py makes from --seed
on is compiled once with zarvo, then translated with `zarvo-as -S` by both
builds at -O0, -O1 and -O2, checked and unchecked, and the .asm and .map
files must be byte for byte the same. The programs of tests/run and the
benchmark programs can be added with --files. Prints the count per level
and the first programs that differ (kept in --findings).

  samecode.py --old OLD/zarvo-as --new build/zarvo-as --zarvo build/zarvo \\
              --seed 1 --count 20000 -j 8
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zgen  # noqa: E402

CONFIGS = [(lv, c) for lv in ("-O0", "-O1", "-O2") for c in ("", "-c")]


def translate(tool, s, args, out):
    """The .asm and .map of one -S run (or its failure text)."""
    d = os.path.dirname(s)
    base = os.path.join(d, out)
    shutil.copy(s, base + ".s")
    r = subprocess.run([tool, "-S"] + args + [base + ".s"], capture_output=True, text=True,
                       errors="replace", timeout=600)
    got = []
    for ext in (".asm", ".map"):
        try:
            with open(base + ext, "rb") as f:
                got.append(f.read())
        except OSError:
            got.append(None)
    return r.returncode, r.stderr, got


def check(o, name, csource):
    """'' when both builds agree on every configuration, else what differs."""
    with tempfile.TemporaryDirectory(prefix="samecode.") as work:
        c = os.path.join(work, "p.c")
        with open(c, "w") as f:
            f.write(csource)
        r = subprocess.run([o.zarvo, c], capture_output=True, text=True, errors="replace")
        s = os.path.join(work, "p.s")
        if not os.path.exists(s):
            return ""  # nothing to translate: both builds see no .s
        for lv, chk in CONFIGS:
            args = [lv] + ([chk] if chk else [])
            # The same file name for both, since the .asm names its source.
            a = translate(o.old, s, args, "q")
            b = translate(o.new, s, args, "q")
            if a != b:
                return "%s %s: %s" % (name, " ".join(args),
                                      "status or messages differ" if a[:2] != b[:2] else "output differs")
        del r
    return ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--old", required=True, help="the zarvo-as before the change")
    ap.add_argument("--new", required=True, help="the zarvo-as after it")
    ap.add_argument("--zarvo", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=200)
    ap.add_argument("--files", nargs="*", default=[], help="C sources to add")
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--findings", default="samecode-findings")
    o = ap.parse_args()
    jobs = [(os.path.basename(p), open(p, errors="replace").read()) for p in o.files]

    def program(seed):
        P, _, _ = zgen.generate(seed)
        return ("seed %d" % seed, zgen.print_program(P, "/* seed %d */" % seed))

    bad = []
    done = 0
    with concurrent.futures.ThreadPoolExecutor(o.j) as ex:
        futs = [ex.submit(check, o, n, t) for n, t in jobs]
        futs += [ex.submit(lambda s: check(o, *program(s)), s)
                 for s in range(o.seed, o.seed + o.count)]
        for f in concurrent.futures.as_completed(futs):
            done += 1
            r = f.result()
            if r:
                bad.append(r)
                if len(bad) <= 10:
                    print("DIFFERS:", r, flush=True)
    print("%d programs, %d configurations each: %d differ" % (done, len(CONFIGS), len(bad)))
    if bad:
        os.makedirs(o.findings, exist_ok=True)
        with open(os.path.join(o.findings, "samecode.txt"), "w") as f:
            f.write("\n".join(bad) + "\n")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
