#!/usr/bin/env python3
"""The bench's own tests: zarvo-test on bench.test, a table of cases.

  run.py BINDIR

Each test of bench.test with `# fails: TEXT` comments must fail with
messages holding each TEXT; every other test must pass. The JUnit file is
read with xml.etree and must give the counts that the TAP gives; each
failed test leaves its run's VCD and SVG beside the test file, a passed
one none. Then a table of wrong lines, each in a test file of its own,
must be refused with its `file:line: error:` message and status 2.

The tests run in a copy of this folder (the runs of failed tests are
written beside the test file) with examples/timer.c beside them.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# A wrong line (put in a test of echo.c at line 4) and the error it gets.
BAD_LINES = [
    ("expect RB0 period 1 ms", "expected '±' at the end of the line"),
    ("expect RB0 period 1 ms ± 1 parsec", "bad unit 'parsec' in '1 parsec'"),
    ("press RA0 at 10 ms for 5 ms bounce 3 ms", "the bounce must be shorter than half the press"),
    ("press RA0 at 10 ms, 12 ms for 5 ms", "the presses overlap"),
    ("uart RA0 9600 at 1 ms", "no bytes to send"),
    ('uart RA0 9600 "\\q"', "unknown escape \\q"),
    ("run 5 parsecs", "bad unit 'parsecs' in '5 parsecs'"),
    ("run 5", "time '5' has no unit"),
    ("expect shown = 300", "a byte value 300 is out of range (0 to 255)"),
    ("frobnicate RA0", "unknown statement 'frobnicate'"),
    ("drive RA7 1", "expected a pin (RA0-RA4, RB0-RB7), not 'RA7'"),
    ("reset at 0 ms", "a reset comes after cycle 0"),
    ("expect stop crashed", "expected a stop: halt, fault"),
    ("expect RB0 sends \"A\" at 2000000 baud", "a baud rate 2000000 is out of range"),
    ("square RA1 1 MHz", "the wave is faster than the instruction clock can see"),
    ("expect RB0 high at", "expected a time"),
    ('expect RB0 sends "A', "a string is not closed"),
    ("expect shown = 1 at 2 ms", "cycle 2000 (2 ms) is not within the run (run 1 ms)"),
]


def run(cmd, cwd):
    p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       text=True, timeout=600)
    return p.returncode, p.stdout, p.stderr


def wanted(path):
    """The tests of a file in order, each with its `# fails:` texts."""
    tests = []
    for line in open(path, encoding="utf-8"):
        s = line.strip()
        if s.startswith("test "):
            tests.append((s[5:].strip(), []))
        elif s.startswith("# fails:") and tests:
            tests[-1][1].append(s[len("# fails:"):].strip())
    return tests


def tap(out):
    """TAP's results: (ok, name, the comment lines after it)."""
    results = []
    for line in out.splitlines():
        m = re.match(r"^(ok|not ok) (\d+) - [^:]+: (.*)$", line)
        if m:
            if int(m.group(2)) != len(results) + 1:
                raise ValueError("TAP number %s out of order" % m.group(2))
            results.append((m.group(1) == "ok", m.group(3), []))
        elif line.startswith("# ") and results:
            results[-1][2].append(line[2:])
    return results


def main():
    if os.environ.get("ZARVO_SKIP_RUN") == "1":
        print("SKIP: ZARVO_SKIP_RUN=1")
        return 77
    bindir = os.path.abspath(sys.argv[1])
    zt = os.path.join(bindir, "zarvo-test")
    fails = []
    bad = fails.append
    with tempfile.TemporaryDirectory() as tmp:
        work = os.path.join(tmp, "tests", "firmtest")
        shutil.copytree(HERE, work, ignore=shutil.ignore_patterns("*.py", "__pycache__"))
        os.makedirs(os.path.join(tmp, "examples"))
        shutil.copy(os.path.join(ROOT, "examples", "timer.c"), os.path.join(tmp, "examples"))
        env_tmp = os.path.join(tmp, "t")
        os.makedirs(env_tmp)
        os.environ["TMPDIR"] = env_tmp
        rc, out, err = run([zt, "-j", "2", "--junit", "bench.xml", "bench.test"], work)
        print(out, end="")
        # recurse.c's build warns of its recursion; nothing else is said.
        said = [l for l in err.splitlines() if "warning: recursion" not in l]
        if said:
            bad("messages on standard error: " + "\n".join(said))
        want = wanted(os.path.join(work, "bench.test"))
        got = tap(out)
        if len(got) != len(want):
            bad("TAP has %d results, the file %d tests" % (len(got), len(want)))
        failed = 0
        for (name, texts), (ok, tname, notes) in zip(want, got):
            if name != tname:
                bad("TAP names %r for %r" % (tname, name))
            stem = re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")[:40].strip("-")
            pins = [os.path.join(work, "bench-" + stem + ext) for ext in (".vcd", ".svg")]
            if texts:
                failed += 1
                if ok:
                    bad("%r passed; it must fail with %s" % (name, texts))
                for t in texts:
                    if not any(t in n for n in notes):
                        bad("%r: no message holds %r:\n  %s" % (name, t, "\n  ".join(notes)))
                for p in pins:
                    if not os.path.exists(p):
                        bad("%r failed but left no %s" % (name, os.path.basename(p)))
                    elif "zarvo-test" not in open(p, encoding="utf-8").read(300):
                        bad("%s lacks its mark" % p)
            else:
                if not ok:
                    bad("%r failed:\n  %s" % (name, "\n  ".join(notes)))
                for p in pins:
                    if os.path.exists(p):
                        bad("%r passed but left %s" % (name, os.path.basename(p)))
        if rc != (1 if failed else 0):
            bad("status %d with %d failed tests" % (rc, failed))
        # The JUnit file, read by a real parser, counts as TAP does.
        root = ET.parse(os.path.join(work, "bench.xml")).getroot()
        cases = root.findall(".//testcase")
        jfailed = [c for c in cases if c.find("failure") is not None]
        tfailed = [r for r in got if not r[0]]
        if (int(root.get("tests")), int(root.get("failures"))) != (len(got), len(tfailed)):
            bad("JUnit's totals %s/%s, TAP's %d/%d" % (root.get("tests"), root.get("failures"),
                                                      len(got), len(tfailed)))
        if (len(cases), len(jfailed)) != (len(got), len(tfailed)):
            bad("JUnit has %d cases, %d failed; TAP %d, %d" % (len(cases), len(jfailed),
                                                                len(got), len(tfailed)))
        if [c.get("name") for c in cases] != [r[1] for r in got]:
            bad("JUnit's case names differ from TAP's")
        for c in jfailed:
            if "expected" not in c.find("failure").get("message", ""):
                bad("JUnit failure of %r has no message" % c.get("name"))
        # A failed test's files go when it passes again.
        left = [f for f in os.listdir(work) if f.endswith(".svg")]
        with open(os.path.join(work, "one.test"), "w") as f:
            f.write("program echo.c\ntest drive is late\n  run 5 ms\n  expect stop cycle limit\n")
        shutil.copy(os.path.join(work, "bench-drive-is-late.vcd"), os.path.join(work, "one-drive-is-late.vcd"))
        with open(os.path.join(work, "one-drive-is-late.svg"), "w") as f:
            f.write("<svg>a picture of the user's</svg>\n")
        rc, out, err = run([zt, "one.test"], work)
        if rc != 0 or os.path.exists(os.path.join(work, "one-drive-is-late.vcd")):
            bad("a passed test did not remove its old run (status %d): %s" % (rc, out + err))
        if not os.path.exists(os.path.join(work, "one-drive-is-late.svg")):
            bad("a passed test removed a file that was not zarvo-test's")
        if not left:
            bad("no runs were written")
        # Wrong lines: the file's line, the message, status 2, no TAP.
        for line, msg in BAD_LINES:
            with open(os.path.join(work, "bad.test"), "w") as f:
                f.write("program echo.c\ntest t\n  run 1 ms\n%s\n  expect stop cycle limit\n" % line)
            rc, out, err = run([zt, "bad.test"], work)
            want_msg = "bad.test:4: error: " + msg
            if rc != 2 or want_msg not in err or "ok" in out:
                bad("%r: status %d, stderr %r (expected %r)" % (line, rc, err.strip(), want_msg))
            elif len(err.strip().splitlines()) != 1:
                bad("%r: more than one message: %r" % (line, err))
        if os.listdir(env_tmp):
            bad("work folders left: %s" % os.listdir(env_tmp))
    for f in fails:
        print("FAIL: " + f)
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
