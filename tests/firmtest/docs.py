#!/usr/bin/env python3
"""docs/testing.md's worked examples are the files that CTest runs.

  docs.py ROOT

Every code block of docs/testing.md headed by a line
`<!-- the file PATH -->` must be the text of ROOT/PATH exactly, and every
examples/*.test must be shown there. The files themselves run as the
firmtest/NAME tests.
"""
import glob
import os
import re
import sys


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
    for f in fails:
        print("FAIL: " + f)
    print("%d files shown" % len(shown))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
