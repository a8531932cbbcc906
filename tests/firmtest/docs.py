#!/usr/bin/env python3
"""docs/testing.md's worked examples are the files that CTest runs, and
the README's test file runs as written.

  docs.py ROOT BINDIR

Every code block of docs/testing.md headed by a line
`<!-- the file PATH -->` must be the text of ROOT/PATH exactly, and every
examples/*.test must be shown there. The files themselves run as the
firmtest/NAME tests. The README's block after "## Test the firmware" is
run with zarvo-test beside examples/timer.c and must pass.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    root = sys.argv[1]
    text = open(os.path.join(root, "docs", "testing.md"), encoding="utf-8").read()
    fails = []
    shown = set()
    for m in re.finditer(r"<!-- the file (\S+) -->\n+```[a-z]*\n(.*?)```\n", text, re.S):
        path, block = m.group(1), m.group(2)
        shown.add(path)
        try:
            actual = open(os.path.join(root, path), encoding="utf-8").read()
        except OSError as e:
            fails.append("%s: %s" % (path, e))
            continue
        if block != actual:
            fails.append("docs/testing.md shows %s other than it is" % path)
    for f in sorted(glob.glob(os.path.join(root, "examples", "*.test"))):
        rel = os.path.relpath(f, root)
        if rel not in shown:
            fails.append("docs/testing.md does not show %s" % rel)
    readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
    m = re.search(r"## Test the firmware\n.*?\n\n((?:    [^\n]*\n|\n)+)", readme, re.S)
    if not m:
        fails.append("README.md has no test file under 'Test the firmware'")
    elif os.environ.get("ZARVO_SKIP_RUN") != "1":
        block = "".join(l[4:] + "\n" for l in m.group(1).rstrip("\n").split("\n"))
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copy(os.path.join(root, "examples", "timer.c"), tmp)
            with open(os.path.join(tmp, "readme.test"), "w", encoding="utf-8") as f:
                f.write(block)
            p = subprocess.run([os.path.join(os.path.abspath(sys.argv[2]), "zarvo-test"), "readme.test"], cwd=tmp,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               timeout=300)
            if p.returncode != 0 or "\nok 1 - " not in p.stdout:
                fails.append("README.md's test file does not pass:\n" + block + p.stdout)
    for f in fails:
        print("FAIL: " + f)
    print("%d files shown" % len(shown))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
