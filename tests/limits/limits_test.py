#!/usr/bin/env python3
"""Every fixed limit of the compiler at its capacity and one past it.

Usage: limits_test.py ZARVO

Each row builds a source at the limit and one past it; the run at the limit
must report nothing, the run past it exactly the limit's own message (and
nothing else), and both must end normally.
"""
import os
import re
import subprocess
import sys
import tempfile

ZARVO = os.path.abspath(sys.argv[1])
REPORT = re.compile(r"^;\*{6}  (.*)  \*{6}$", re.M)


def compile_src(files, args=None):
    with tempfile.TemporaryDirectory() as d:
        for name, text in files.items():
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        r = subprocess.run([ZARVO] + (args or []) + ["t.c"], cwd=d, capture_output=True,
                           text=True, timeout=60)
        with open(os.path.join(d, "t.s")) as f:
            out = f.read()
    return r.returncode, REPORT.findall(r.stdout), out


def fn(body, decls=""):
    return "main()\n{\n" + decls + body + "}\n"


def globals_src(n):
    return "".join("char g%d;\n" % i for i in range(n))


def locals_src(n):
    args = ["a%d" % i for i in range(min(n, 10))]
    decl = "".join("int %s;\n" % a for a in args)
    locs = "".join("\tchar l%d;\n" % i for i in range(n - len(args)))
    return "f(%s)\n%s{\n%s}\n" % (", ".join(args), decl, locs)


def macros_src(total):
    """#define lines that bring the macro pool from 51 to `total` bytes."""
    lines, used, i = [], 51, 0
    while total - used > 0:
        room = total - used
        name = "M%d" % i
        value_len = min(40, room - len(name) - 2)
        if value_len < 0:  # too small for a new entry: grow the last value
            lines[-1] += "x" * room
            break
        lines.append("#define %s %s" % (name, "v" * value_len))
        used += len(name) + value_len + 2
        i += 1
    return "\n".join(lines) + "\nint x;\n"


def strings_src(total, extra=False):
    """String literals that fill `total` bytes of the pool, and one more."""
    stmts, used = [], 0
    while used < total:
        n = min(60, total - used - 1)
        stmts.append('\tx = "%s";\n' % ("s" * n))
        used += n + 1
    if extra:
        stmts.append('\tx = "s";\n')
    return "int x;\n" + fn("".join(stmts))


def loops_src(n):
    return "int x;\n" + fn("\twhile (x)\n" * n + "\t;\n")


def cases_src(n):
    cases = "".join("\tcase %d: x = %d;\n" % (i, i) for i in range(n))
    return "int x;\n" + fn("switch (x) {\n" + cases + "}\n")


def include_files(n):
    files = {"t.c": '#include "i1.h"\nint x;\n'}
    for i in range(1, n + 1):
        files["i%d.h" % i] = ('#include "i%d.h"\n' % (i + 1) if i < n else "") + "int y%d;\n" % i
    return files


def line_src(length):
    """A physical line of `length` characters that declares zz when read whole."""
    return " " * (length - 8) + "char zz;\n" + fn("\tzz = 1;\n")


def rewritten_src(length):
    """A statement whose rewritten line is `length` characters long."""
    head = "x=1"
    body = head + "+1" * ((length - len(head) - 1) // 2)
    if len(body) + 1 < length:
        body += "1"
    return "int x;\n" + fn(body + ";\n")


def nest_src(depth):
    """An expression statement with `depth` nested parentheses, 50 a line."""
    opens = [50] * (depth // 50) + [depth % 50]
    text = "\n".join("(" * n for n in opens) + "1" + "\n".join(")" * n for n in opens)
    return "int x;\n" + fn("\tx = " + text + ";\n")


def expand_src(depth):
    """A chain of `depth` macros, each naming the next, and one use."""
    defs = "".join("#define A%d A%d\n" % (i, i + 1) for i in range(depth))
    return defs + "#define A%d 1\nint x;\n" % depth + fn("\tx = A0;\n")


ROWS = [
    # name, source at capacity, source one past, reports past the limit,
    # and optionally a text the output at capacity must hold
    ("146 globals", globals_src(146), globals_src(147), ["global symbol table overflow"],
     "global pool:2072\n"),
    ("48 locals and arguments", locals_src(48), locals_src(49), ["local symbol table overflow"]),
    ("1000-byte macro table", macros_src(998), macros_src(999), ["macro table full"],
     "Macro pool:998\n"),
    ("2000-byte literal pool", strings_src(2000), strings_src(2000, extra=True),
     ["string space exhausted"], "literal pool:2000\n"),
    ("14 nested loops", loops_src(14), loops_src(15), ["too many active whiles"]),
    ("100 case labels", cases_src(100), cases_src(101), ["too many case labels"]),
    ("3 include files", include_files(3), include_files(4), ["too many nested includes"]),
    # The 150th character of a line is dropped: here the ";".
    ("149-character line", line_src(149), line_src(150), ["missing semicolon"]),
    ("148-character rewritten line", rewritten_src(147), rewritten_src(148), ["line too long"]),
    # The statement and the assignment take two of the 200 levels and the
    # parenthesised expression one more.
    ("nesting bound", nest_src(197), nest_src(198), ["nesting too deep"]),
    # 62 macros in a chain take 63 replacing passes and one that finds
    # nothing: the 64 passes of a line.
    ("macro-expansion bound", expand_src(62), expand_src(63), ["macro expansion too deep"]),
]


def as_files(src):
    return src if isinstance(src, dict) else {"t.c": src}


def main():
    failed = 0
    for name, at, past, msgs, *holds in ROWS:
        st, reports, out = compile_src(as_files(at))
        ok = st == 0 and not reports and all(h in out for h in holds)
        st2, reports2, _ = compile_src(as_files(past))
        ok = ok and st2 == 1 and reports2 == msgs
        print("%-32s %s" % (name, "ok" if ok else "FAILED"))
        if not ok:
            print("   at capacity: status %d, reports %s" % (st, reports[:5]))
            print("   past it:     status %d, reports %s" % (st2, reports2[:5]))
            failed += 1
    # Names keep 8 characters: a ninth makes no new name.
    st, reports, _ = compile_src({"t.c": "int abcdefgh;\nint abcdefghi;\n"})
    ok = reports == ["already defined"]
    print("%-32s %s" % ("8-character names", "ok" if ok else "FAILED"))
    failed += not ok
    # 16-bit constants wrap; label numbers do not.
    st, reports, out = compile_src({"t.c": "int x;\n" + fn("\tx = 65535;\n\tx = 65536;\n\tx = 32767;\n")})
    ok = st == 0 and "#-1\n" in out and "#0\n" in out and "#32767\n" in out
    print("%-32s %s" % ("16-bit constants", "ok" if ok else "FAILED"))
    failed += not ok
    st, reports, out = compile_src({"t.c": "int x;\n" + fn("\tif (x) x = 1;\n" * 33000)})
    ok = st == 0 and "_32768_" in out and "_-" not in out
    print("%-32s %s" % ("label numbers past 32767", "ok" if ok else "FAILED"))
    failed += not ok
    # The error count does not wrap either: one report per line "1;", at
    # the 16-bit sign and carry boundaries.
    counts = {}
    for n in (32767, 32768, 65536, 65537):
        st, reports, out = compile_src({"t.c": "1;\n" * n})
        counts[n] = (st, len(reports), re.findall(r"^;(-?\d+) error\(s\) in compilation$", out, re.M))
    ok = all(counts[n] == (1, n, [str(n)]) for n in counts)
    print("%-32s %s" % ("error count past 65535", "ok" if ok else "FAILED"))
    if not ok:
        print("   (status, reports, summary) per count: %s" % counts)
    failed += not ok
    total = len(ROWS) + 4
    print("%d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
