#!/usr/bin/env python3
"""Size and speed of the generated code, next to SDCC's figures.

    python3 bench/codesize.py [--build build] [--target 16f84]
                              [--config NAME=OPTIONS]... [--markdown]

For every program of tests/run/progs, examples/ and an empty main(), in
every configuration (NAME=zarvo-as options; default "as=" - zarvo-as as it
is, the unchecked build; later for example --config O0=-O0 --config opt=),
prints:
  words   program words used (gpasm's listing)
  RAM     static bytes (the data map of zarvo-as -k, plus the 6 run-time
          registers) + stack peak (the lowest _stackptr during the run,
          from gpsim's log of every write to it)
  cycles  instruction cycles from reset to the halt
and SDCC's words, RAM and cycles from docs/codesize.md where it has them.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUNTIME_REGS = 6
CYCLE_LIMIT = 20000000


def sdcc_figures():
    """program -> (words, RAM, cycles) from the SDCC table in docs/codesize.md."""
    figs = {}
    try:
        text = open(os.path.join(ROOT, "docs", "codesize.md")).read()
    except OSError:
        return figs
    part = text.split("<!-- sdcc -->", 2)
    if len(part) < 3:
        return figs
    for line in part[1].splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) >= 4 and "/" in cells[0] or cells[0] == "empty":
            figs[cells[0]] = tuple(cells[1:4])
    return figs


def symbols(lst):
    sym = {}
    words = None
    with open(lst, errors="replace") as f:
        for line in f:
            m = re.match(r"^(\w+)\s+([0-9A-Fa-f]{8})\s*$", line)
            if m:
                sym[m.group(1)] = int(m.group(2), 16)
            m = re.search(r"Program Memory Words Used:\s*(\d+)", line)
            if m:
                words = int(m.group(1))
    return sym, words


def measure(src, opts, build, target):
    """(words, static, peak, cycles, stop) of one program, or a reason it has none."""
    work = tempfile.mkdtemp(prefix="zsize.")
    try:
        name = os.path.basename(src)
        shutil.copy(src, work)
        base = os.path.join(work, os.path.splitext(name)[0])
        if name.endswith(".c"):
            r = subprocess.run([os.path.join(build, "zarvo"), name], cwd=work,
                               capture_output=True, text=True)
            if r.returncode:
                return "does not compile"
        r = subprocess.run([os.path.join(build, "zarvo-as"), "-p", target, "-k"] + opts.split()
                           + [base + ".s"], cwd=work, capture_output=True, text=True)
        if r.returncode:
            return "does not assemble"
        sym, words = symbols(base + ".lst")
        static = RUNTIME_REGS
        with open(base + ".map") as f:
            for line in f:
                p = line.split()
                if len(p) >= 2 and p[1].isdigit():
                    static += int(p[1])
        log = os.path.join(work, "sp.log")
        stc = os.path.join(work, "run.stc")
        with open(stc, "w") as f:
            f.write("log on %s\nlog w 0x%x\n" % (log, sym["_stackptr"]))
            f.write("break e 0x%x\nbreak e 0x%x\nbreak c %d\n"
                    % (sym["__rt_halt"], sym["__rt_fault"], CYCLE_LIMIT))
            f.write("run\necho @@STOP\npc\ncycles\nquit\n")
        r = subprocess.run(["gpsim", "-i", "-S", "disable", "-s", base + ".cod", "-c", stc],
                           cwd=work, capture_output=True, text=True, timeout=600)
        out = r.stdout.split("@@STOP", 1)[-1]
        m = re.search(r"pc = 0x([0-9a-fA-F]+)", out)
        pc = int(m.group(1), 16) if m else -1
        m = re.search(r"^(\d+) = 0x", out, re.M)
        cycles = int(m.group(1)) if m else -1
        stop = "halt" if pc == sym["__rt_halt"] else "fault" if pc == sym["__rt_fault"] else "no halt"
        empty = sym["__t_ram_end"] + 1
        lowest, started = empty, False
        if os.path.exists(log):
            with open(log, errors="replace") as f:
                for line in f:
                    m = re.search(r"Wrote: 0x([0-9A-Fa-f]+) to _stackptr", line)
                    if m:
                        v = int(m.group(1), 16)
                        started = started or v == empty
                        if started:
                            lowest = min(lowest, v)
        return words, static, empty - lowest, cycles, stop
    finally:
        shutil.rmtree(work, ignore_errors=True)


def programs():
    progs = []
    for p in sorted(glob.glob(os.path.join(ROOT, "examples", "*.c"))):
        progs.append(("ex/" + os.path.basename(p)[:-2], p))
    for p in sorted(glob.glob(os.path.join(ROOT, "tests", "run", "progs", "*.[cs]"))):
        progs.append(("run/" + os.path.basename(p)[:-2], p))
    return progs


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--target", default="16f84")
    ap.add_argument("--config", action="append")
    ap.add_argument("--markdown", action="store_true", help="print a Markdown table")
    o = ap.parse_args()
    configs = [c.split("=", 1) for c in (o.config or ["as="])]
    if not shutil.which("gpasm") or not shutil.which("gpsim"):
        print("gpasm and gpsim are needed (apt-get install gputils gpsim)")
        return 3
    sdcc = sdcc_figures()
    tmp = tempfile.mkdtemp(prefix="zsize.")
    empty = os.path.join(tmp, "empty.c")
    with open(empty, "w") as f:
        f.write("main()\n{\n}\n")
    progs = programs() + [("empty", empty)]
    head = ["program"]
    for name, _ in configs:
        head += ["words " + name, "RAM " + name, "cycles " + name]
    head += ["words SDCC", "RAM SDCC", "cycles SDCC"]
    rows = []
    for label, path in progs:
        row = [label]
        for _, opts in configs:
            m = measure(path, opts, o.build, o.target)
            if isinstance(m, str):
                row += [m, "", ""]
            else:
                words, static, peak, cycles, stop = m
                row += [str(words), "%d + %d" % (static, peak),
                        str(cycles) if stop == "halt" else "%s (%s)" % (cycles, stop)]
        row += list(sdcc.get(label, ("", "", "")))
        rows.append(row)
    shutil.rmtree(tmp, ignore_errors=True)
    if o.markdown:
        print("| " + " | ".join(head) + " |")
        print("|" + "|".join("---" if i == 0 else "---:" for i in range(len(head))) + "|")
        for r in rows:
            print("| " + " | ".join(r) + " |")
    else:
        w = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
        for r in [head] + rows:
            print("  ".join(c.ljust(w[i]) if i == 0 else c.rjust(w[i]) for i, c in enumerate(r)))
    print("\nzarvo-as options per configuration: " +
          ", ".join("%s: '%s'" % (n, op) for n, op in configs) + "; target " + o.target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
