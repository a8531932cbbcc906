"""Random programs in zarvo's C subset, kept as a tree, with a host model.

A program is generated as a tree of Node objects, printed as C, and run by
the interpreter below on unsigned bytes (every result cut to 8 bits), so
the model knows every global's final value and main's result.

The generator keeps every program defined:
  - loops count with a counter the body never writes, to small bounds;
  - calls go only to functions of a deeper level (main is level 0, at most
    5 levels below it), so there is no recursion and the hardware stack
    (8 levels) is never exceeded;
  - two operands that are not sequenced never touch an object one of them
    writes, and the index of an element never writes the element's object
    (effect sets are checked while the tree is built; a write through a
    pointer counts as a write of the object it is bound to); every finished
    program is checked again with the effect sets recomputed from the
    bodies (sequencing_fault), and the reducer keeps no candidate that
    fails that check;
  - a pointer is bound to one global object and must stay inside it (the
    interpreter rejects a program whose pointer leaves its object, reads an
    uninitialised local or runs too long; the generator then draws again);
  - globals plus the worst-case stack stay well inside the 16F84's RAM.
"""
import random

MASK = 0xFF
RAM_FOR_DATA = 56          # 0x0C..0x4F less the six run-time registers
MIN_STACK = 4              # zarvo-as refuses less
MAX_LEVEL = 5              # function levels below main
STEP_LIMIT = 6000
MAX_NODES = 250            # keeps the code well inside 1024 words


class Invalid(Exception):
    """The program would not be defined (or is too long): draw again."""


class Node:
    __slots__ = ("k", "a", "ty", "_eff")

    def __init__(self, k, *a, ty=None):
        self.k = k
        self.a = list(a)
        self.ty = ty
        self._eff = None

    def copy(self):
        return Node(self.k, *[deep(x) for x in self.a], ty=self.ty)

    def __repr__(self):
        return "%s%r" % (self.k, self.a)


def deep(x):
    if isinstance(x, Node):
        return x.copy()
    if isinstance(x, list):
        return [deep(y) for y in x]
    if isinstance(x, tuple):
        return tuple(deep(y) for y in x)
    return x


# Types: "b" a byte value; ("p", obj, elem) a pointer bound to global obj.
def isptr(ty):
    return isinstance(ty, tuple)


class Var:
    def __init__(self, name, ctype, scope, size=None, ptr=None, static=False):
        self.name, self.ctype, self.scope = name, ctype, scope
        self.size = size          # array length, or None for a scalar
        self.ptr = ptr            # binding (obj name) for a pointer
        self.static = static

    @property
    def ty(self):
        if self.ptr is not None:
            return ("p", self.ptr, self.ctype)
        return "b"

    def objkey(self):
        return ("g:" if self.scope == "g" else "l:") + self.name


class Func:
    def __init__(self, name, level):
        self.name, self.level = name, level
        self.params = []      # Var
        self.locals = []      # Var (includes loop counters)
        self.counters = []    # names of loop counters
        self.body = []        # statements
        self.reads, self.writes = set(), set()


class Program:
    def __init__(self):
        self.globals = []     # Var
        self.funcs = []       # Func, callees first, main last
        self.gmap = {}

    def func(self, name):
        for f in self.funcs:
            if f.name == name:
                return f
        raise KeyError(name)

    def copy(self):
        p = Program()
        p.globals = self.globals
        p.gmap = self.gmap
        for f in self.funcs:
            g = Func(f.name, f.level)
            g.params, g.locals, g.counters = f.params, f.locals, f.counters
            g.body = [s.copy() for s in f.body]
            g.reads, g.writes = f.reads, f.writes
            p.funcs.append(g)
        return p


BINOPS = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>",
          "==", "!=", "<", "<=", ">", ">=", "&&", "||"]
PREC = {",": 1, "=": 2, "?": 3, "||": 4, "&&": 5, "|": 6, "^": 7, "&": 8,
        "==": 9, "!=": 9, "<": 10, "<=": 10, ">": 10, ">=": 10,
        "<<": 11, ">>": 11, "+": 12, "-": 12, "*": 13, "/": 13, "%": 13}
COMPOUND = ["+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="]


def binop(op, a, b):
    if op == "+": return (a + b) & MASK
    if op == "-": return (a - b) & MASK
    if op == "*": return (a * b) & MASK
    if op == "/": return a // b if b else 0
    if op == "%": return a % b if b else a
    if op == "&": return a & b
    if op == "|": return a | b
    if op == "^": return a ^ b
    if op == "<<": return 0 if b >= 8 else (a << b) & MASK
    if op == ">>": return 0 if b >= 8 else a >> b
    if op == "==": return int(a == b)
    if op == "!=": return int(a != b)
    if op == "<": return int(a < b)
    if op == "<=": return int(a <= b)
    if op == ">": return int(a > b)
    if op == ">=": return int(a >= b)
    raise ValueError(op)


# ---------------------------------------------------------------- effects

def effects(n, prog):
    """(reads, writes): the objects an expression may read and write."""
    if n._eff is not None:
        return n._eff
    R, W = set(), set()
    k = n.k
    if k == "var":
        R.add(n.a[1])
    elif k in ("const", "arr", "sizeof"):
        pass
    elif k == "call":
        f = prog.func(n.a[0])
        for x in n.a[1]:
            r, w = effects(x, prog)
            R |= r; W |= w
        R |= f.reads; W |= f.writes
    elif k == "addr":
        # &x and &g[i] do not access the object; only the index is evaluated
        for x in n.a[0].a:
            if isinstance(x, Node):
                r, w = effects(x, prog)
                R |= r; W |= w
    else:
        for x in n.a:
            if isinstance(x, Node):
                r, w = effects(x, prog)
                R |= r; W |= w
        if k in ("index", "deref"):
            R.add("g:" + lvobj(n))
        if k == "assign":
            W.add(lvkey(n.a[1])); R.add(lvkey(n.a[1]))
        if k == "incdec":
            W.add(lvkey(n.a[2])); R.add(lvkey(n.a[2]))
    n._eff = (R, W)
    return n._eff


def lvobj(n):
    """The global object an index/deref expression reaches."""
    base = n.a[0]
    return base.ty[1]


def lvkey(lv):
    if lv.k == "var":
        return lv.a[1]
    return "g:" + lvobj(lv)


def conflict(a, b, prog):
    ra, wa = effects(a, prog)
    rb, wb = effects(b, prog)
    return bool(wa & (rb | wb)) or bool(wb & ra)


def writes_own_object(n, prog):
    """An index/deref whose own operands write the object it reaches:
    g[++g[0] % 3] reads (or stores) an element unsequenced with that write."""
    if n.k not in ("index", "deref"):
        return False
    key = lvkey(n)
    return any(key in effects(x, prog)[1] for x in n.a if isinstance(x, Node))


def assign_ok(lv, rhs, prog):
    """lv op= rhs is defined: the right side neither writes the target nor
    touches what the left side's operands write (nor reads what they write)."""
    return lvkey(lv) not in effects(rhs, prog)[1] and not conflict(lv, rhs, prog) \
        and not writes_own_object(lv, prog)


def summarise(f, prog):
    """The globals f may read and write, its callees included. A write
    through a pointer counts as a write of the object the pointer is bound
    to, the only object it may reach."""
    for s in walk_stmts(f.body):
        for e in stmt_exprs(s):
            rr, ww = effects(e, prog)
            f.reads |= {x for x in rr if x.startswith("g:")}
            f.writes |= {x for x in ww if x.startswith("g:")}


def expr_fault(n, prog):
    """The first pair of unsequenced operands in n that touch an object one
    of them writes, as text, or None."""
    k = n.k
    subs = [x for x in n.a if isinstance(x, Node)]
    if k == "call":
        subs = list(n.a[1])
        for i, a in enumerate(subs):
            for b in subs[:i]:
                if conflict(a, b, prog):
                    return "arguments of %s" % n.a[0]
    elif k == "bin" and n.a[0] not in ("&&", "||") or k == "index":
        if conflict(subs[0], subs[1], prog):
            return "operands of %s" % (n.a[0] if k == "bin" else "[]")
    elif k == "assign":
        if not assign_ok(n.a[1], n.a[2], prog):
            return "sides of %s" % n.a[0]
    if writes_own_object(n, prog):
        return "an element whose index writes its object"
    if k == "addr":           # the element is not accessed, only its index evaluated
        subs = [x for x in n.a[0].a if isinstance(x, Node)]
    for x in subs:
        f = expr_fault(x, prog)
        if f:
            return f
    return None


def sequencing_fault(P):
    """Checks every expression of P afresh: the function effect sets are
    recomputed from the bodies (callees first), none of the cached ones is
    trusted. The first fault as text, or None."""
    Q = Program()
    Q.globals, Q.gmap = P.globals, P.gmap
    for f in P.funcs:
        g = Func(f.name, f.level)
        g.params, g.locals, g.counters = f.params, f.locals, f.counters
        g.body = [s.copy() for s in f.body]
        Q.funcs.append(g)
    for g in sorted(Q.funcs, key=lambda x: -x.level):
        summarise(g, Q)
    for g in Q.funcs:
        for s in walk_stmts(g.body):
            for e in stmt_exprs(s):
                fault = expr_fault(e, Q)
                if fault:
                    return "%s: %s" % (g.name, fault)
    return None


# ---------------------------------------------------------------- generator

class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.prog = Program()

    def pick(self, seq):
        return self.r.choice(seq)

    def chance(self, p):
        return self.r.random() < p

    # -- program shape
    def program(self):
        r = self.r
        P = self.prog
        nscal = r.randint(2, 6)
        narr = r.randint(1, 3)
        budget = r.randint(8, 16)
        used = 0
        names = iter("g%d" % i for i in range(100))
        for _ in range(narr):
            size = r.choice([1, 2, 3, 4, 4, 5, 8])
            if used + size > budget:
                size = 2
            P.globals.append(Var(next(names), r.choice(["char", "int"]), "g", size=size))
            used += size
        for _ in range(nscal):
            P.globals.append(Var(next(names), r.choice(["char", "int"]), "g"))
            used += 1
        objs = [g for g in P.globals]
        for _ in range(r.randint(0, 2)):
            tgt = r.choice([g for g in objs if g.size] or objs)
            P.globals.append(Var(next(names), tgt.ctype, "g", ptr=tgt.name))
        r.shuffle(P.globals)
        P.gmap = {g.name: g for g in P.globals}
        nfun = r.choice([0, 1, 2, 3, 3, 4, 5])
        levels = sorted(r.randint(1, MAX_LEVEL) for _ in range(nfun))
        if levels and self.chance(0.3):          # now and then a full-depth chain
            levels = list(range(1, min(MAX_LEVEL, nfun) + 1)) + levels[min(MAX_LEVEL, nfun):]
            levels.sort()
        for i, lv in enumerate(sorted(levels, reverse=True)):
            self.function("f%d" % (i + 1), lv)
        self.function("main", 0)
        return P

    def function(self, name, level):
        r = self.r
        f = Func(name, level)
        self.f = f
        self.prog.funcs.append(f)   # visible to effects() while we build
        self.level = level
        if level:
            for i in range(r.choice([0, 1, 1, 2, 2, 3])):
                if self.chance(0.25):
                    tgt = self.pick(self.prog.globals if self.chance(0.2) else
                                    [g for g in self.prog.globals if g.size] or self.prog.globals)
                    while tgt.ptr is not None:
                        tgt = self.pick([g for g in self.prog.globals if g.ptr is None])
                    f.params.append(Var("a%d" % i, tgt.ctype, "l", ptr=tgt.name))
                else:
                    f.params.append(Var("a%d" % i, r.choice(["char", "int"]), "l"))
        for i in range(r.choice([0, 1, 1, 2])):
            if self.chance(0.15):
                tgt = self.pick([g for g in self.prog.globals if g.ptr is None])
                f.locals.append(Var("l%d" % i, tgt.ctype, "l", ptr=tgt.name))
            else:
                f.locals.append(Var("l%d" % i, r.choice(["char", "int"]), "l",
                                    static=self.chance(0.1)))
        self.scope = list(f.params) + [v for v in f.locals if v.static]
        self.loops = []          # (counter name, lo, hi)
        self.in_switch = 0
        self.nblock = 0
        body = []
        for v in f.locals:
            if not v.static:
                body.append(Node("expr", self.assign_to(Node("var", v.name, v.objkey(), ty=v.ty))))
                self.scope.append(v)
        if not level:
            for g in self.prog.globals:
                if g.ptr is not None:
                    body.append(Node("expr", self.assign_to(self.var(g))))
        self.stmt_budget = self.r.randint(1, 4) if level else self.r.randint(4, 12)
        while self.stmt_budget > 0:
            body.append(self.stmt(0))
        if not level:
            called = set()
            for x in self.prog.funcs:
                for s in walk_stmts(x.body if x is not f else body):
                    for e in stmt_exprs(s):
                        called |= calls_in(e)
            for x in self.prog.funcs:
                if x is not f and x.name not in called:
                    c = self.call(x)
                    called |= calls_in(c)
                    body.append(Node("expr", c))
        body.append(Node("return", self.expr("b", 2)))
        f.body = body
        summarise(f, self.prog)      # effects on globals, for the callers
        return f

    def assign_to(self, lv):
        for _ in range(4):
            rhs = self.expr(lv.ty, 2)
            if assign_ok(lv, rhs, self.prog):
                return Node("assign", "=", lv, rhs, ty=lv.ty)
        return Node("assign", "=", lv, self.safe_leaf(lv, lv.ty), ty=lv.ty)

    def safe_leaf(self, lv, ty):
        """A leaf for the right side of lv op= ...; a leaf may be an element
        with side effects in its index, so it is checked like any right side,
        and a constant (or a plain pointer) takes its place if it fails."""
        rhs = self.leaf(ty)
        if assign_ok(lv, rhs, self.prog):
            return rhs
        if isptr(ty):
            obj = self.prog.gmap[ty[1]]
            return Node("arr", obj.name, ty=ty) if obj.size else Node("addr", self.var(obj), ty=ty)
        return Node("const", self.const(), 0, ty="b")

    # -- statements
    def stmt(self, depth):
        r = self.r
        self.stmt_budget -= 1
        kinds = [("expr", 10), ("if", 4), ("for", 3), ("while", 2), ("do", 2),
                 ("switch", 2), ("block", 1), ("empty", 0.3)]
        if self.loops or self.in_switch:
            kinds.append(("break", 1.5))
        if self.loops:
            kinds.append(("continue", 1))
        kinds.append(("return", 0.4))
        if depth >= 3 or self.stmt_budget <= 0:
            kinds = [k for k in kinds if k[0] in ("expr", "break", "continue", "empty", "return")]
        if len(self.loops) >= 2 or len(self.f.counters) >= 3 and not self.free_counter():
            kinds = [k for k in kinds if k[0] not in ("for", "while", "do")]
        k = self.weighted(kinds)
        if k == "expr":
            if self.chance(0.08):     # the comma operator is allowed only at the top
                a = self.side_expr()
                for _ in range(4):
                    b = self.side_expr()
                    if not (isptr(a.ty) or isptr(b.ty)):
                        return Node("expr", Node("comma", a, b, ty="b"))
            return Node("expr", self.side_expr())
        if k == "empty":
            return Node("empty")
        if k == "break":
            return self.guarded(Node("break"))
        if k == "continue":
            return self.guarded(Node("continue"))
        if k == "return":
            return self.guarded(Node("return", self.expr("b", 2)))
        if k == "if":
            c = self.expr("b", 3)
            if self.chance(0.05):
                c = Node("comma", self.side_expr(), c, ty="b")
            t = self.stmt(depth + 1)
            e = self.stmt(depth + 1) if self.chance(0.5) else None
            return Node("if", c, t, e)
        if k in ("for", "while", "do"):
            ctr = self.free_counter() or self.new_counter()
            n = r.randint(1, 5 if not self.loops else 3)
            form = r.randint(0, 2)
            cond = None
            if k == "for":
                lo, hi = (0, n - 1) if form != 2 else (1, n)
            else:
                lo, hi = 1, n
            self.loops.append((ctr, lo, hi))
            if k != "for" and self.chance(0.3):
                cond = self.expr("b", 2)
            body = self.stmt(depth + 1) if k == "for" and self.chance(0.5) else \
                Node("block", [], [self.stmt(depth + 1) for _ in range(r.randint(1, 3))])
            self.loops.pop()
            return Node(k, ctr, n, form, cond, body)
        if k == "switch":
            e = self.expr("b", 2)
            vals = r.sample(range(0, 12), r.randint(1, 4))
            if self.chance(0.3):
                vals[0] = r.randint(0, 255)
            vals = list(dict.fromkeys(vals))
            cases = [(v, []) for v in vals]
            if self.chance(0.6):
                cases.insert(r.randint(0, len(cases)), (None, []))
            self.in_switch += 1
            for _, body in cases:
                for _ in range(r.randint(0, 2)):
                    body.append(self.stmt(depth + 1))
                if self.chance(0.75):
                    body.append(Node("break"))
            if not cases[-1][1]:
                cases[-1][1].append(Node("break"))     # a label needs a statement
            self.in_switch -= 1
            return Node("switch", e, cases)
        if k == "block":
            decls = []
            if self.nblock < 2 and self.chance(0.7):
                self.nblock += 1
                v = Var("b%d" % self.nblock, r.choice(["char", "int"]), "l")
                self.f.locals.append(v)
                decls.append(v)
            stmts = []
            for v in decls:
                stmts.append(Node("expr", self.assign_to(Node("var", v.name, v.objkey(), ty="b"))))
                self.scope.append(v)
            for _ in range(r.randint(1, 3)):
                stmts.append(self.stmt(depth + 1))
            for v in decls:
                self.scope.remove(v)
            return Node("block", decls, stmts)
        raise AssertionError(k)

    def guarded(self, s):
        if self.chance(0.8):
            return Node("if", self.expr("b", 2), s, None)
        return s

    def weighted(self, kinds):
        tot = sum(w for _, w in kinds)
        x = self.r.random() * tot
        for k, w in kinds:
            x -= w
            if x < 0:
                return k
        return kinds[-1][0]

    def free_counter(self):
        active = {c for c, _, _ in self.loops}
        for c in self.f.counters:
            if c not in active:
                return c
        return None

    def new_counter(self):
        name = "i%d" % len(self.f.counters)
        self.f.counters.append(name)
        self.f.locals.append(Var(name, self.pick(["char", "int"]), "l"))
        return name

    # -- expressions
    def readable(self):
        vs = [g for g in self.prog.globals]
        vs += self.scope
        return vs

    def writable_scalars(self, ty):
        vs = [v for v in self.readable() if v.size is None and
              (v.ty == ty if isptr(ty) else v.ptr is None)]
        return vs

    def var(self, v):
        return Node("var", v.name, v.objkey(), ty=v.ty)

    def leaf(self, ty):
        r = self.r
        if isptr(ty):
            return self.ptr_leaf(ty)
        c = r.random()
        if c < 0.02:
            g = self.pick([g for g in self.prog.globals if g.ptr is None])
            return Node("sizeof", g.name, g.size or 1, ty="b")
        if c < 0.35:
            return Node("const", self.const(), r.randint(0, 9), ty="b")
        if c < 0.45 and self.loops:
            ctr = self.pick(self.loops)[0]
            return Node("var", ctr, "l:" + ctr, ty="b")
        if c < 0.75:
            vs = self.writable_scalars("b")
            return self.var(self.pick(vs))
        return self.element()

    def const(self):
        r = self.r
        return r.choice([0, 1, 2, 3, 7, 8, 9, 127, 128, 254, 255, r.randint(0, 255)])

    def ptr_leaf(self, ty):
        obj = self.prog.gmap[ty[1]]
        r = self.r
        pvars = [v for v in self.readable() if v.ptr == obj.name]
        c = r.random()
        if pvars and c < 0.5:
            return self.var(self.pick(pvars))
        if obj.size:
            if c < 0.75:
                return Node("arr", obj.name, ty=ty)
            return Node("addr", Node("index", Node("arr", obj.name, ty=ty),
                                     Node("const", r.randrange(obj.size), 0, ty="b"), ty="b"), ty=ty)
        return Node("addr", self.var(obj), ty=ty)

    def index(self, size):
        r = self.r
        c = r.random()
        if c < 0.4:
            return Node("const", r.randrange(size), r.randint(0, 9), ty="b")
        fit = [l for l in self.loops if l[2] < size]
        if c < 0.6 and fit:
            ctr = self.pick(fit)[0]
            return Node("var", ctr, "l:" + ctr, ty="b")
        e = self.expr("b", 1)
        if size & (size - 1) == 0 and self.chance(0.5):
            return Node("bin", "&", e, Node("const", size - 1, 0, ty="b"), ty="b")
        return Node("bin", "%", e, Node("const", size, 0, ty="b"), ty="b")

    def element(self):
        """A byte lvalue inside an array or through a pointer."""
        r = self.r
        arrs = [g for g in self.prog.globals if g.size]
        ptrs = [v for v in self.readable() if v.ptr is not None]
        if ptrs and self.chance(0.4):
            p = self.pick(ptrs)
            obj = self.prog.gmap[p.ptr]
            pv = self.var(p)
            c = r.random()
            if c < 0.4:
                return Node("deref", pv, ty="b")
            if c < 0.7:
                return Node("index", pv, Node("const", 0 if self.chance(0.6) else 1, 0, ty="b"), ty="b")
            if c < 0.85 or p.ctype == "int":
                return Node("deref", Node("bin", "+", pv, Node("const", r.randint(0, 1), 0, ty="b"),
                                          ty=pv.ty), ty="b")
            return Node("deref", Node("incdec", r.choice(["++", "--"]), "post", pv, ty=pv.ty), ty="b")
        a = self.pick(arrs)
        base = Node("arr", a.name, ty=("p", a.name, a.ctype))
        for _ in range(4):      # an index that writes the array is unsequenced with the access
            i = self.index(a.size)
            if "g:" + a.name not in effects(i, self.prog)[1]:
                break
        else:
            i = Node("const", self.r.randrange(a.size), 0, ty="b")
        if self.chance(0.15):
            return Node("deref", Node("bin", "+", base, i, ty=base.ty), ty="b")
        return Node("index", base, i, ty="b")

    def lvalue(self):
        if self.chance(0.55):
            return self.var(self.pick(self.writable_scalars("b")))
        return self.element()

    def side_expr(self):
        r = self.r
        c = r.random()
        if c < 0.55:
            lv = self.lvalue()
            if self.chance(0.35):
                return self.combine_assign(lv, r.choice(COMPOUND))
            return self.assign_to(lv)
        if c < 0.7:
            return Node("incdec", r.choice(["++", "--"]), r.choice(["pre", "post"]), self.lvalue(), ty="b")
        if c < 0.8:
            pv = [v for v in self.writable_scalars(None) if v.ptr is not None] if False else \
                [v for v in self.readable() if v.ptr is not None and v.size is None]
            if pv:
                p = self.pick(pv)
                lv = self.var(p)
                if p.ctype == "char" and self.chance(0.3):
                    if self.chance(0.5):
                        return Node("incdec", r.choice(["++", "--"]), r.choice(["pre", "post"]), lv, ty=lv.ty)
                    return Node("assign", r.choice(["+=", "-="]), lv,
                                Node("const", r.randint(0, 2), 0, ty="b"), ty=lv.ty)
                return self.assign_to(lv)
        if c < 0.9 and self.callable():
            return self.call()
        return self.expr("b", 3)

    def combine_assign(self, lv, op):
        for _ in range(4):
            rhs = self.expr("b", 2)
            if assign_ok(lv, rhs, self.prog):
                return Node("assign", op, lv, rhs, ty="b")
        return Node("assign", op, lv, self.safe_leaf(lv, "b"), ty="b")

    def callable(self):
        return [f for f in self.prog.funcs if f.level > self.f.level]

    def call(self, f=None):
        f = f or self.pick(self.callable())
        args = []
        for p in f.params:
            for _ in range(4):
                a = self.expr(p.ty, 1)
                if not any(conflict(a, b, self.prog) for b in args):
                    break
            else:
                a = self.leaf(p.ty) if not isptr(p.ty) else self.ptr_leaf(p.ty)
                if any(conflict(a, b, self.prog) for b in args):
                    a = Node("const", 1, 0, ty="b") if not isptr(p.ty) else \
                        Node("arr" if self.prog.gmap[p.ptr].size else "addr",
                             *([p.ptr] if self.prog.gmap[p.ptr].size else
                               [self.var(self.prog.gmap[p.ptr])]), ty=p.ty)
            args.append(a)
        return Node("call", f.name, args, ty="b")

    def expr(self, ty, depth):
        r = self.r
        if isptr(ty):
            if depth > 0 and self.chance(0.2):
                c = self.expr("b", depth - 1)
                return Node("cond", c, self.ptr_leaf(ty), self.ptr_leaf(ty), ty=ty)
            return self.ptr_leaf(ty)
        if depth <= 0 or self.chance(0.2):
            return self.leaf("b")
        kinds = [("bin", 10), ("un", 2), ("cond", 1.5), ("assign", 1), ("incdec", 1),
                 ("call", 2 if self.callable() else 0), ("ptr", 0.8)]
        k = self.weighted(kinds)
        if k == "bin":
            op = self.pick(BINOPS)
            a = self.expr("b", depth - 1)
            for _ in range(4):
                b = self.expr("b", depth - 1)
                if op in ("&&", "||") or not conflict(a, b, self.prog):
                    break
            else:
                b = Node("const", self.const(), 0, ty="b")
            return Node("bin", op, a, b, ty="b")
        if k == "un":
            return Node("un", self.pick(["-", "~", "!"]), self.expr("b", depth - 1), ty="b")
        if k == "cond":
            return Node("cond", self.expr("b", depth - 1), self.expr("b", depth - 1),
                        self.expr("b", depth - 1), ty="b")
        if k == "assign":
            lv = self.lvalue()
            if self.chance(0.5):
                return self.combine_assign(lv, self.pick(COMPOUND))
            return self.assign_to(lv)
        if k == "incdec":
            return Node("incdec", self.pick(["++", "--"]), self.pick(["pre", "post"]),
                        self.lvalue(), ty="b")
        if k == "comma":
            return Node("comma", self.side_expr(), self.expr("b", depth - 1), ty="b")
        if k == "call":
            return self.call()
        # pointer differences and comparisons within one object
        objs = [g for g in self.prog.globals if g.size]
        o = self.pick(objs)
        pty = ("p", o.name, o.ctype)
        a = self.ptr_leaf(pty)
        b = self.ptr_leaf(pty)
        op = self.pick(["-", "==", "!=", "<", ">=", "<=", ">"])
        return Node("bin", op, a, b, ty="b")


def calls_in(e):
    out = set()
    if e.k == "call":
        out.add(e.a[0])
        for x in e.a[1]:
            out |= calls_in(x)
    for x in e.a:
        if isinstance(x, Node):
            out |= calls_in(x)
    return out


def walk_stmts(stmts):
    for s in stmts:
        yield s
        for x in s.a:
            if isinstance(x, Node) and x.k in STMT_KINDS:
                yield from walk_stmts([x])
            elif isinstance(x, list):
                for y in x:
                    if isinstance(y, Node) and y.k in STMT_KINDS:
                        yield from walk_stmts([y])
                    elif isinstance(y, tuple):
                        yield from walk_stmts(y[1])


STMT_KINDS = {"expr", "if", "for", "while", "do", "switch", "block", "break",
              "continue", "return", "empty"}


def stmt_exprs(s):
    for x in s.a:
        if isinstance(x, Node) and x.k not in STMT_KINDS:
            yield x


# ---------------------------------------------------------------- printer

def fmt_const(v, style):
    if style == 1 and v > 7:
        return "0x%X" % v if v % 3 else "0x%x" % v
    if style == 2 and v > 7:
        return "0%o" % v
    if style == 3 and 32 <= v < 127 and chr(v) not in "'\\":
        return "'%s'" % chr(v)
    if style == 4 and v in (0, 10, 9, 13):
        return {0: "'\\0'", 10: "'\\n'", 9: "'\\t'", 13: "'\\r'"}[v]
    return str(v)


def pexpr(n, need=0):
    """C text of an expression; parenthesised when its precedence is below need."""
    k = n.k
    if k == "const":
        s, p = fmt_const(n.a[0], n.a[1]), 16
    elif k in ("var", "arr"):
        s, p = n.a[0], 16
    elif k == "sizeof":
        s, p = "sizeof(%s)" % n.a[0], 14
    elif k == "index":
        s, p = "%s[%s]" % (pexpr(n.a[0], 15), pexpr(n.a[1], 0)), 15
    elif k == "deref":
        s, p = "*" + pexpr(n.a[0], 14), 14
    elif k == "addr":
        s, p = "&" + pexpr(n.a[0], 14), 14
    elif k == "un":
        t = pexpr(n.a[1], 14)
        s, p = n.a[0] + (" " if t[0] in "-+~!" and n.a[0] == "-" else "") + t, 14
    elif k == "incdec":
        if n.a[1] == "pre":
            s, p = n.a[0] + pexpr(n.a[2], 14), 14
        else:
            s, p = pexpr(n.a[2], 15) + n.a[0], 15
    elif k == "bin":
        q = PREC[n.a[0]]
        s, p = "%s %s %s" % (pexpr(n.a[1], q), n.a[0], pexpr(n.a[2], q + 1)), q
    elif k == "assign":
        s, p = "%s %s %s" % (pexpr(n.a[1], 14), n.a[0], pexpr(n.a[2], 2)), 2
    elif k == "cond":
        s, p = "%s ? %s : %s" % (pexpr(n.a[0], 4), pexpr(n.a[1], 4), pexpr(n.a[2], 4)), 3
    elif k == "comma":
        s, p = "%s, %s" % (pexpr(n.a[0], 2), pexpr(n.a[1], 2)), 1
    elif k == "call":
        s, p = "%s(%s)" % (n.a[0], ", ".join(pexpr(x, 2) for x in n.a[1])), 15
    else:
        raise AssertionError(k)
    return "(%s)" % s if p < need else s


def decl(v):
    return "%s%s %s%s%s;" % ("static " if v.static else "", v.ctype,
                             "*" if v.ptr is not None else "", v.name,
                             "[%d]" % v.size if v.size else "")


def pstmt(s, ind, out):
    t = "\t" * ind
    k = s.k
    if k == "expr":
        out.append(t + pexpr(s.a[0]) + ";")
    elif k == "empty":
        out.append(t + ";")
    elif k in ("break", "continue"):
        out.append(t + k + ";")
    elif k == "return":
        out.append(t + "return " + pexpr(s.a[0]) + ";")
    elif k == "if":
        out.append(t + "if (%s)" % pexpr(s.a[0]))
        then = s.a[1]
        if s.a[2] is not None and then.k != "block":
            then = Node("block", [], [then])     # an else must not bind to an inner if
        pbody(then, ind, out)
        if s.a[2] is not None:
            out.append(t + "else")
            pbody(s.a[2], ind, out)
    elif k == "block":
        out.append(t + "{")
        for v in s.a[0]:
            out.append(t + "\t" + decl(v))
        for x in s.a[1]:
            pstmt(x, ind + 1, out)
        out.append(t + "}")
    elif k in ("for", "while", "do"):
        ctr, n, form, cond, body = s.a
        extra = " && %s" % pexpr(cond, 6) if cond is not None else ""
        if k == "for":
            if form == 2:
                out.append(t + "for (%s = %d; %s; %s--)" % (ctr, n, ctr, ctr))
            elif form == 1:
                out.append(t + "for (%s = 0; %s != %d; ++%s)" % (ctr, ctr, n, ctr))
            else:
                out.append(t + "for (%s = 0; %s < %d; %s++)" % (ctr, ctr, n, ctr))
            pbody(body, ind, out)
        elif k == "while":
            out.append(t + "%s = 0;" % ctr)
            out.append(t + "while (%s < %d%s) {" % (ctr, n, extra))
            out.append(t + "\t%s++;" % ctr)
            pinner(body, ind + 1, out)
            out.append(t + "}")
        else:
            out.append(t + "%s = 0;" % ctr)
            out.append(t + "do {")
            out.append(t + "\t++%s;" % ctr)
            pinner(body, ind + 1, out)
            out.append(t + "} while (%s < %d%s);" % (ctr, n, extra))
    elif k == "switch":
        out.append(t + "switch (%s) {" % pexpr(s.a[0]))
        for v, body in s.a[1]:
            out.append(t + ("default:" if v is None else "case %s:" % fmt_const(v, v % 3)))
            for x in body:
                pstmt(x, ind + 1, out)
        out.append(t + "}")
    else:
        raise AssertionError(k)


def pinner(body, ind, out):
    if body.k == "block" and not body.a[0]:
        for x in body.a[1]:
            pstmt(x, ind, out)
    else:
        pstmt(body, ind, out)


def pbody(s, ind, out):
    if s.k in ("while", "do"):       # printed as two statements
        s = Node("block", [], [s])
    if s.k == "block":
        pstmt(s, ind, out)
    else:
        pstmt(s, ind + 1, out)


def print_program(P, header=""):
    out = []
    if header:
        out.append(header)
    for g in P.globals:
        out.append(decl(g))
    for f in P.funcs:
        out.append("")
        out.append("%s(%s)" % (f.name, ", ".join(p.name for p in f.params)))
        for p in f.params:
            out.append(decl(p))
        out.append("{")
        for v in f.locals:
            if v.name.startswith("b"):
                continue           # declared in its block
            out.append("\t" + ("register " if v.name.startswith("i") and v.ctype == "char" else "") + decl(v))
        for s in f.body:
            pstmt(s, 1, out)
        out.append("}")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- model

class Brk(Exception):
    pass


class Cont(Exception):
    pass


class Ret(Exception):
    def __init__(self, v):
        self.v = v


class Frame:
    def __init__(self):
        self.v = {}


class Model:
    """Runs the tree on unsigned bytes. Pointers are (object, offset)."""

    def __init__(self, P):
        self.P = P
        self.G = {g.name: [0] * (g.size or 1) for g in P.globals}
        for g in P.globals:
            if g.ptr is not None:
                self.G[g.name] = [(None, 0)]
        self.statics = {}
        self.steps = 0

    def run(self):
        v = self.call(self.P.func("main"), [])
        return v, self.G

    def tick(self):
        self.steps += 1
        if self.steps > STEP_LIMIT:
            raise Invalid("too long")

    def call(self, f, args):
        fr = Frame()
        for p, a in zip(f.params, args):
            fr.v[p.name] = a
        for v in f.locals:
            if v.static:
                fr.v[v.name] = self.statics.setdefault((f.name, v.name), [0])
            else:
                fr.v[v.name] = None
        self.fr = fr
        try:
            self.block(f.body)
        except Ret as r:
            return r.v
        raise Invalid("falls off the end")

    # locations: ("G", name, idx) or ("L", frame, name)
    def loc(self, n):
        if n.k == "var":
            name = n.a[0]
            if n.a[1].startswith("l:"):
                return ("L", self.fr, name)
            return ("G", name, 0)
        if n.k == "index":
            p = self.ev(n.a[0])
            i = self.ev(n.a[1])
            return self.ptrloc(p, i)
        if n.k == "deref":
            return self.ptrloc(self.ev(n.a[0]), 0)
        raise AssertionError(n.k)

    def ptrloc(self, p, i):
        obj, off = p
        if obj is None:
            raise Invalid("null pointer")
        off += i
        if not 0 <= off < len(self.G[obj]):
            raise Invalid("outside its object")
        return ("G", obj, off)

    def get(self, L):
        if L[0] == "G":
            return self.G[L[1]][L[2]]
        v = L[1].v[L[2]]
        if isinstance(v, list):
            return v[0]
        if v is None:
            raise Invalid("uninitialised local")
        return v

    def put(self, L, v):
        if L[0] == "G":
            self.G[L[1]][L[2]] = v
        elif isinstance(L[1].v[L[2]], list):
            L[1].v[L[2]][0] = v
        else:
            L[1].v[L[2]] = v

    def padd(self, p, d):
        obj, off = p
        if obj is None:
            raise Invalid("null pointer arithmetic")
        off = off + d
        if not 0 <= off <= len(self.G[obj]):
            raise Invalid("pointer outside its object")
        return (obj, off)

    def ev(self, n):
        self.tick()
        k = n.k
        if k == "const":
            return n.a[0]
        if k == "arr":
            return (n.a[0], 0)
        if k == "sizeof":
            return n.a[1]
        if k in ("var", "index", "deref"):
            return self.get(self.loc(n))
        if k == "addr":
            L = self.loc(n.a[0])
            return (L[1], L[2])
        if k == "un":
            v = self.ev(n.a[1])
            return {"-": (-v) & MASK, "~": (~v) & MASK, "!": int(v == 0)}[n.a[0]]
        if k == "bin":
            op = n.a[0]
            if op == "&&":
                return int(bool(self.ev(n.a[1])) and bool(self.ev(n.a[2])))
            if op == "||":
                return int(bool(self.ev(n.a[1])) or bool(self.ev(n.a[2])))
            a = self.ev(n.a[1])
            b = self.ev(n.a[2])
            if isinstance(a, tuple) and isinstance(b, tuple):
                if a[0] != b[0] or a[0] is None:
                    raise Invalid("pointers into different objects")
                return binop(op, a[1], b[1])
            if isinstance(a, tuple):
                return self.padd(a, b if op == "+" else -b)
            return binop(op, a, b)
        if k == "assign":
            op, lv, rhs = n.a
            L = self.loc(lv)
            v = self.ev(rhs)
            if op != "=":
                old = self.get(L)
                if isinstance(old, tuple):
                    v = self.padd(old, v if op == "+=" else -v)
                else:
                    v = binop(op[:-1], old, v)
            self.put(L, v)
            return v
        if k == "incdec":
            op, when, lv = n.a
            L = self.loc(lv)
            old = self.get(L)
            d = 1 if op == "++" else -1
            new = self.padd(old, d) if isinstance(old, tuple) else (old + d) & MASK
            self.put(L, new)
            return new if when == "pre" else old
        if k == "cond":
            return self.ev(n.a[1]) if self.ev(n.a[0]) else self.ev(n.a[2])
        if k == "comma":
            self.ev(n.a[0])
            return self.ev(n.a[1])
        if k == "call":
            f = self.P.func(n.a[0])
            args = [self.ev(x) for x in n.a[1]]
            saved = self.fr
            v = self.call(f, args)
            self.fr = saved
            return v
        raise AssertionError(k)

    def block(self, stmts):
        for s in stmts:
            self.st(s)

    def st(self, s):
        self.tick()
        k = s.k
        if k == "expr":
            self.ev(s.a[0])
        elif k == "empty":
            pass
        elif k == "break":
            raise Brk()
        elif k == "continue":
            raise Cont()
        elif k == "return":
            raise Ret(self.ev(s.a[0]))
        elif k == "if":
            if self.ev(s.a[0]):
                self.st(s.a[1])
            elif s.a[2] is not None:
                self.st(s.a[2])
        elif k == "block":
            for v in s.a[0]:
                self.fr.v[v.name] = None
            self.block(s.a[1])
        elif k in ("for", "while", "do"):
            ctr, n, form, cond, body = s.a
            L = ("L", self.fr, ctr)
            if k == "for":
                self.put(L, n if form == 2 else 0)
                while True:
                    self.tick()
                    c = self.get(L)
                    if not (c != 0 if form == 2 else c != n if form == 1 else c < n):
                        break
                    try:
                        self.st(body)
                    except Brk:
                        break
                    except Cont:
                        pass
                    self.put(L, (self.get(L) + (-1 if form == 2 else 1)) & MASK)
            else:
                self.put(L, 0)
                first = True
                while True:
                    self.tick()
                    if k == "while" or not first:
                        if not (self.get(L) < n and (cond is None or self.ev(cond))):
                            break
                    first = False
                    self.put(L, self.get(L) + 1)
                    try:
                        self.st(body)
                    except Brk:
                        break
                    except Cont:
                        pass
        elif k == "switch":
            v = self.ev(s.a[0])
            cases = s.a[1]
            start = None
            for i, (c, _) in enumerate(cases):
                if c == v:
                    start = i
            if start is None:
                for i, (c, _) in enumerate(cases):
                    if c is None:
                        start = i
            if start is None:
                return
            try:
                for _, body in cases[start:]:
                    self.block(body)
            except Brk:
                pass
        else:
            raise AssertionError(k)


# ---------------------------------------------------------------- stack estimate

def stack_need(P):
    """Worst-case software stack bytes below main, counted generously."""
    memo = {}

    def fworst(f):
        if f.name in memo:
            return memo[f.name]
        frame = len([v for v in f.locals if not v.static])
        worst = 0
        for s in walk_stmts(f.body):
            for e in stmt_exprs(s):
                worst = max(worst, temp(e))
        memo[f.name] = frame + worst
        return memo[f.name]

    def temp(e):
        k = e.k
        if k in ("const", "var", "arr", "sizeof"):
            return 1
        if k == "call":
            f = P.func(e.a[0])
            t = len(f.params) + fworst(f) + 1
            for i, x in enumerate(e.a[1]):
                t = max(t, i + temp(x))
            return t
        subs = [x for x in e.a if isinstance(x, Node)]
        t = 1
        for i, x in enumerate(subs):
            t = max(t, i + 1 + temp(x))
        return t + 1

    return fworst(P.func("main"))


def global_bytes(P):
    return sum(g.size or 1 for g in P.globals) + sum(
        1 for f in P.funcs for v in f.locals if v.static)


def fits_lines(text):
    return all(len(l) < 140 for l in text.split("\n"))


def generate(seed):
    """A defined program for the seed: (program, main's result, globals)."""
    for attempt in range(200):
        g = Gen(seed * 1000 + attempt)
        P = g.program()
        if global_bytes(P) + stack_need(P) > RAM_FOR_DATA - MIN_STACK - 6:
            continue
        if not fits_lines(print_program(P)) or size_of(P) > MAX_NODES:
            continue
        if sequencing_fault(P):
            continue                 # a safety net: the builder should not get here
        try:
            res, G = Model(P).run()
        except Invalid:
            continue
        if isinstance(res, tuple):
            continue
        return P, res, G
    raise RuntimeError("no defined program for seed %d" % seed)


def evaluate(P):
    """Model results of a (possibly reduced) program, or None if not defined."""
    if global_bytes(P) + stack_need(P) > RAM_FOR_DATA - MIN_STACK:
        return None
    if not fits_lines(print_program(P)):
        return None
    if sequencing_fault(P):
        return None
    try:
        res, G = Model(P).run()
    except (Invalid, RecursionError, Brk, Cont):
        return None   # a reduction left a break or continue outside its loop
    if isinstance(res, tuple):
        return None
    return res, G


def size_of(P):
    """Tree nodes in the program: a rough measure of its code size."""
    def count(x):
        if isinstance(x, Node):
            return 1 + sum(count(y) for y in x.a)
        if isinstance(x, (list, tuple)):
            return sum(count(y) for y in x)
        return 0
    return sum(count(f.body) + 3 for f in P.funcs)


if __name__ == "__main__":
    import sys
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    P, res, G = generate(seed)
    print(print_program(P))
    print("/* result", res, G, "*/")
