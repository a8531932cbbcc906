"""Random programs in zarvo's C subset, kept as a tree, with a host model.

A program is generated as a tree of Node objects, printed as C, and run by
the interpreter below on unsigned bytes (every result cut to 8 bits), so
the model knows every global's final value and main's result.

Objects: globals and global arrays, the registers PORTB, EEDATA, EEADR
(after TRISB = 0 they read back what was written), each function's
parameters, locals and local arrays (one object per call, or per entry of
their block), and static locals (one object for the whole run, 0 at the
start, as the start code clears the RAM). A pointer type is bound to one
object: ("p", key, elem) with key "g:NAME" (a global), "l:NAME" (a local
or parameter of the function), "s:FUNC.NAME" (a static local), "r:NAME"
(a register) or "a:PARAM", the object a pointer parameter came in with
(its caller's local, or one its caller got the same way, at least
PARAM.region bytes from where it points).

The generator keeps every program defined:
  - loops count with a counter the body never writes, to a small constant
    or to a bound that cannot exceed one (n & 3, a % 5, a count parameter);
  - calls go only to functions of a deeper level (main is level 0, at most
    5 levels below it, 2 with an interrupt handler), except a recursive
    function, which calls itself with its first argument one less down to
    0 and occupies as many levels as it may go deep; so the hardware stack
    (8 levels) is never exceeded, the handler's chain on top included;
  - two operands that are not sequenced never touch an object one of them
    writes, and the index of an element never writes the element's object
    (effect sets are checked while the tree is built; a write through a
    pointer counts as a write of the object it is bound to, and a call's
    effects on its pointer parameters' objects become effects on its
    arguments' objects); every finished program is checked again with the
    effect sets recomputed from the bodies (sequencing_fault), and the
    reducer keeps no candidate that fails that check;
  - a pointer parameter that stands for a caller's object gets a local
    object (never a global or static one, which the callee could reach by
    name too), and no two of them in one call the same object;
  - a pointer stays inside its object, a global never holds a pointer to a
    local; the interpreter rejects a program whose pointer leaves its
    object, that compares or subtracts pointers into different objects,
    reads an uninitialised local, recurses deeper than planned or runs too
    long (the generator then draws again);
  - globals plus the worst-case stack (local arrays and recursion counted)
    stay well inside the 16F84's RAM, and the code (estimated by words())
    inside its 1024 words.
The interrupt handler is defined but its interrupt is never enabled, so it
never runs: the optimiser must still treat the globals it shares as
volatile, and the functions both sides call keep the software stack.
"""
import random

MASK = 0xFF
RAM_FOR_DATA = 62          # 0x0C..0x4F less the six run-time registers
MIN_STACK = 4              # zarvo-as refuses less
MAX_LEVEL = 5              # function levels below main
ISR_LEVEL = 2              # with a handler: main's side 2 levels, the handler calls leaves
MAX_REC = 3                # a recursive function goes at most this deep below itself
STEP_LIMIT = 8000
MAX_NODES = 235            # the statements are shared out to stay about this size
REGS = ["PORTB", "EEDATA", "EEADR"]     # read back what was written (TRISB = 0 first)
ASM_OPS = {"incf": "incf %s_,F", "decf": "decf %s_,F", "comf": "comf %s_,F", "clrf": "clrf %s_",
           "swapf": "swapf %s_,F", "inc": "inc %s_", "dec": "dec %s_", "not": "not %s_", "neg": "neg %s_"}
TEMPLATES = ["fill", "fold", "copy", "swap", "search", "reverse"]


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


# Types: "b" a byte value; ("p", key, elem) a pointer bound to the object key.
def isptr(ty):
    return isinstance(ty, tuple)


class Var:
    def __init__(self, name, ctype, scope, size=None, ptr=None, static=False, owner=None,
                 region=None, bound=None, ro=False, auto=False):
        self.name, self.ctype, self.scope = name, ctype, scope   # scope: g global, l local, r register
        self.size = size          # array length, or None for a scalar
        self.ptr = ptr            # binding (object key) for a pointer
        self.static = static
        self.owner = owner        # the function of a local
        self.region = region      # a pointer parameter for a caller's object: bytes it may reach
        self.bound = bound        # a read-only byte parameter: the most its caller passes
        self.ro = ro              # never written (recursion counters, bounds, TRISB)
        self.auto = auto

    @property
    def ty(self):
        if self.ptr is not None:
            return ("p", self.ptr, self.ctype)
        return "b"

    def objkey(self):
        if self.scope == "g":
            return "g:" + self.name
        if self.scope == "r":
            return "r:" + self.name
        if self.static:
            return "s:%s.%s" % (self.owner, self.name)
        return "l:" + self.name


class Func:
    def __init__(self, name, level, rec=None, role="plain"):
        self.name, self.level = name, level
        self.rec = rec        # a recursive function: how deep it may go below itself
        self.role = role      # plain, main, isr or a template
        self.params = []      # Var
        self.locals = []      # Var (includes loop counters and block locals)
        self.counters = []    # names of loop counters
        self.body = []        # statements
        self.reads, self.writes = set(), set()

    def clone(self):
        g = Func(self.name, self.level, self.rec, self.role)
        g.params, g.locals, g.counters = self.params, self.locals, self.counters
        g.body = [s.copy() for s in self.body]
        return g


class Program:
    def __init__(self):
        self.globals = []     # Var
        self.regs = []        # Var: TRISB first, then the registers used as variables
        self.funcs = []       # Func, callees first, main last
        self.gmap = {}
        self.top = MAX_LEVEL  # function levels below main (and below the handler's callees)

    def func(self, name):
        for f in self.funcs:
            if f.name == name:
                return f
        raise KeyError(name)

    def copy(self):
        p = Program()
        p.globals, p.regs, p.gmap, p.top = self.globals, self.regs, self.gmap, self.top
        for f in self.funcs:
            g = f.clone()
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


def asm_op(op, v):
    if op in ("incf", "inc"): return (v + 1) & MASK
    if op in ("decf", "dec"): return (v - 1) & MASK
    if op in ("comf", "not"): return ~v & MASK
    if op == "clrf": return 0
    if op == "swapf": return ((v << 4) | (v >> 4)) & MASK
    if op == "neg": return -v & MASK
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
        sub = {}
        for p, x in zip(f.params, n.a[1]):
            r, w = effects(x, prog)
            R |= r; W |= w
            if p.region is not None and isptr(x.ty):
                sub[p.ptr] = x.ty[1]      # the callee's a:PARAM is the argument's object
        R |= {sub.get(x, x) for x in f.reads}
        W |= {sub.get(x, x) for x in f.writes}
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
            R.add(lvkey(n))
        if k == "assign":
            W.add(lvkey(n.a[1])); R.add(lvkey(n.a[1]))
        if k == "incdec":
            W.add(lvkey(n.a[2])); R.add(lvkey(n.a[2]))
    n._eff = (R, W)
    return n._eff


def lvkey(lv):
    """The object an lvalue reaches: a variable, or the binding of the pointer."""
    if lv.k == "var":
        return lv.a[1]
    return lv.a[0].ty[1]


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


def clear_effects(n):
    if isinstance(n, Node):
        n._eff = None
        for x in n.a:
            clear_effects(x)
    elif isinstance(n, (list, tuple)):
        for x in n:
            clear_effects(x)


def summarise(f, prog):
    """The objects f may read and write that its callers see: globals,
    registers, static locals and its pointer parameters' objects (a:NAME),
    its callees included. A recursive function's calls of itself use what
    is known so far, so it is summed up again until nothing grows."""
    while True:
        before = (len(f.reads), len(f.writes))
        if f.rec is not None:
            clear_effects(f.body)
        for s in walk_stmts(f.body):
            if s.k == "asm":
                f.reads.add(s.a[2]); f.writes.add(s.a[2])
                continue
            for e in stmt_exprs(s):
                rr, ww = effects(e, prog)
                f.reads |= {x for x in rr if not x.startswith("l:")}
                f.writes |= {x for x in ww if not x.startswith("l:")}
        if f.rec is None or (len(f.reads), len(f.writes)) == before:
            return


def region_fault(n, prog):
    """A call whose pointer parameters for a caller's object get a global or
    static object, or one object twice: the callee would see two names for
    one object and its own check would not know it."""
    f = prog.func(n.a[0])
    seen = set()
    for p, x in zip(f.params, n.a[1]):
        if p.region is None:
            continue
        key = x.ty[1] if isptr(x.ty) else ""
        if key[:2] not in ("l:", "a:") or key in seen:
            return "pointer arguments of %s" % n.a[0]
        seen.add(key)
    return None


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
        f = region_fault(n, prog)
        if f:
            return f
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
    Q.globals, Q.regs, Q.gmap, Q.top = P.globals, P.regs, P.gmap, P.top
    Q.funcs = [f.clone() for f in P.funcs]
    for g in sorted(Q.funcs, key=lambda x: -x.level):
        summarise(g, Q)
    for g in Q.funcs:
        for s in walk_stmts(g.body):
            for e in stmt_exprs(s):
                fault = expr_fault(e, Q)
                if fault:
                    return "%s: %s" % (g.name, fault)
    return None


# ---------------------------------------------------------------- tree helpers

def const(v, style=0):
    return Node("const", v & MASK, style, ty="b")


def var(v):
    return Node("var", v.name, v.objkey(), ty=v.ty)


def arrnode(v):
    return Node("arr", v.name, v.objkey(), ty=("p", v.objkey(), v.ctype))


def bin_(op, a, b, ty="b"):
    return Node("bin", op, a, b, ty=ty)


def assign(lv, rhs, op="="):
    return Node("assign", op, lv, rhs, ty=lv.ty)


def estmt(e):
    return Node("expr", e)


def index(base, i):
    return Node("index", base, i, ty="b")


def deref(p):
    return Node("deref", p, ty="b")


def incdec(op, when, lv):
    return Node("incdec", op, when, lv, ty=lv.ty)


def block(stmts, decls=()):
    return Node("block", list(decls), list(stmts))


def step(p, d):
    """p moved by d elements: ++/-- for a char pointer, += / -= for an int one
    (++ on an int pointer is the compiler's failure mark)."""
    if p.ctype == "char":
        return incdec("++" if d > 0 else "--", "post", var(p))
    return assign(var(p), const(abs(d)), "+=" if d > 0 else "-=")


# ---------------------------------------------------------------- generator

class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.prog = Program()
        self.nest = 0               # calls being built around the current expression
        self.uninit = set()         # global pointers main has not set yet

    def pick(self, seq):
        return self.r.choice(seq)

    def chance(self, p):
        return self.r.random() < p

    def weighted(self, kinds):
        tot = sum(w for _, w in kinds)
        x = self.r.random() * tot
        for k, w in kinds:
            x -= w
            if x < 0:
                return k
        return kinds[-1][0]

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
            P.globals.append(Var(next(names), r.choice(["char", "int"]), "g", size=size,
                                 static=self.chance(0.1)))
            used += size
        for _ in range(nscal):
            P.globals.append(Var(next(names), r.choice(["char", "int"]), "g", static=self.chance(0.1)))
            used += 1
        objs = [g for g in P.globals]
        for _ in range(r.randint(0, 2)):
            tgt = r.choice([g for g in objs if g.size] or objs)
            P.globals.append(Var(next(names), tgt.ctype, "g", ptr="g:" + tgt.name))
        r.shuffle(P.globals)
        P.gmap = {g.name: g for g in P.globals}
        if self.chance(0.2):
            P.regs = [Var("TRISB", "char", "r", ro=True)] + \
                [Var(x, "char", "r") for x in REGS if x == "PORTB" or self.chance(0.4)]
        has_isr = self.chance(0.2)
        P.top = ISR_LEVEL if has_isr else MAX_LEVEL
        nfun = r.choice([0, 1, 2, 2, 3, 3, 4, 4, 5, 6])
        levels = sorted(r.randint(1, P.top) for _ in range(nfun))
        if levels and self.chance(0.3):          # now and then a full-depth chain
            levels = list(range(1, min(P.top, nfun) + 1)) + levels[min(P.top, nfun):]
            levels.sort()
        if has_isr and P.top not in levels and self.chance(0.8):
            levels.append(P.top)             # a function the handler may call
        plan = [[lv, None, "plain"] for lv in levels]
        low = [p for p in plan if p[0] < P.top]
        if low and self.chance(0.5):
            p = self.pick(low)
            p[1] = r.randint(1, min(MAX_REC, P.top - p[0]))
        for p in plan:
            if p[1] is None and self.chance(0.45):
                p[2] = self.weighted([("fill", 3), ("fold", 3), ("copy", 1.5), ("swap", 1),
                                      ("search", 1), ("reverse", 1)])
        plan.sort(key=lambda p: -p[0])
        self.todo = len(plan) + has_isr     # functions still to make before main
        for i, (lv, rec, role) in enumerate(plan):
            self.function("f%d" % (i + 1), lv, role, rec)
            self.todo -= 1
        if has_isr:
            self.function("isr", 0, "isr")
            self.todo -= 1
        self.function("main", 0, "main")
        return P

    def function(self, name, level, role="plain", rec=None):
        f = Func(name, level, rec, role)
        self.f = f
        self.prog.funcs.append(f)   # visible to effects() while we build
        self.keymap = {}            # object key -> Var, for the objects of this function
        self.scope = []             # what may be named here (initialised)
        self.top_scope = []         # what the initialisations at the head may name
        self.loops = []             # (counter name, lo, hi)
        self.in_switch = 0
        self.nblock = 0
        self.nlocal = 0
        self.extra = 0
        self.prologue = []
        if role in TEMPLATES:
            getattr(self, "t_" + role)(f)
        else:
            self.plain(f)
        summarise(f, self.prog)      # effects on globals and pointer arguments, for the callers
        return f

    def add_param(self, **kw):
        f = self.f
        v = Var("a%d" % len(f.params), kw.pop("ctype", "char"), "l", owner=f.name, **kw)
        if v.region is not None:
            v.ptr = "a:" + v.name
            self.keymap[v.ptr] = v
        f.params.append(v)
        self.keymap[v.objkey()] = v
        return v

    def add_local(self, ctype, **kw):
        v = Var("l%d" % self.nlocal, ctype, "l", owner=self.f.name, **kw)
        self.nlocal += 1
        self.f.locals.append(v)
        self.keymap[v.objkey()] = v
        return v

    def enter(self, v):
        self.scope.append(v)
        self.top_scope.append(v)

    def plain(self, f):
        r = self.r
        P = self.prog
        main = f.role == "main"
        if f.rec is not None:
            self.add_param(bound=f.rec, ro=True)
        if f.role == "plain":
            for _ in range(r.choice([0, 1, 1, 2, 2, 3])):
                c = r.random()
                if c < 0.15:
                    tgt = self.pick(P.globals if self.chance(0.2) else
                                    [g for g in P.globals if g.size] or P.globals)
                    while tgt.ptr is not None:
                        tgt = self.pick([g for g in P.globals if g.ptr is None])
                    self.add_param(ctype=tgt.ctype, ptr="g:" + tgt.name)
                elif c < 0.5:
                    self.add_param(ctype=self.pick(["char", "int"]), region=self.pick([1, 2, 2, 3, 3, 4, 5]))
                elif c < 0.55:
                    self.add_param(bound=r.randint(1, 5), ro=True)
                else:
                    self.add_param(ctype=self.pick(["char", "int"]))
        for p in f.params:
            self.enter(p)
        scalars, arrays, pointers = [], [], []
        for _ in range(r.choice([0, 1, 1, 2])):
            if self.chance(0.15):
                tgt = self.pick([g for g in P.globals if g.ptr is None])
                scalars.append(self.add_local(tgt.ctype, ptr="g:" + tgt.name))
            else:
                scalars.append(self.add_local(self.pick(["char", "int"]), static=self.chance(0.1),
                                              auto=self.chance(0.1)))
        for _ in range(self.pick([0, 1, 1, 2] if f.level else [0, 1, 1, 2, 2])):
            arrays.append(self.add_local(self.pick(["char", "int"]), size=self.pick([1, 2, 2, 3, 3, 4, 4, 5]),
                                         static=self.chance(0.15)))
        objs = [v for v in arrays] * 3 + [v for v in scalars if v.ptr is None and not v.static] + \
            [p for p in f.params if p.region is not None] * 2 + \
            [p for p in f.params if p.ptr is None and not p.ro]
        if main:
            objs += [g for g in P.regs if not g.ro]
        if objs:
            for _ in range(self.pick([0, 1, 1, 2] if arrays else [0, 0, 1])):
                tgt = self.pick(objs)
                pointers.append(self.add_local(tgt.ctype, ptr=tgt.ptr if tgt.region else tgt.objkey()))
        for v in scalars + arrays:
            if v.static:
                self.enter(v)        # 0 at the start, as the start code clears the RAM
        if main:
            for g in P.regs:         # TRISB = 0 first: PORTB then reads back what it holds
                self.prologue.append(estmt(assign(var(g), const(0 if g.ro else self.const()))))
            self.uninit = {g for g in P.globals if g.ptr is not None}
            for g in P.globals:
                if g.ptr is not None:
                    # no call here: a function may read a global pointer not yet set
                    self.prologue.append(estmt(assign(var(g), self.ptr_leaf(g.ty))))
                    self.uninit.discard(g)
        for v in arrays:
            if not v.static:
                self.init_array(v)
                self.enter(v)
        for v in scalars + pointers:
            if not v.static:
                self.prologue.append(estmt(self.assign_to(var(v), 1)))
                self.enter(v)
        stmts = []
        if f.rec is not None:
            stmts.append(Node("if", self.zero_test(f.params[0]), Node("return", self.expr("b", 1)), None))
        # statements as the node budget allows: what is made so far, a share for
        # each function still to come and for main's calls and folds
        left = MAX_NODES - size_of(P) - 45 * self.todo - (90 if main else 0)
        self.stmt_budget = max(1, min(r.randint(1, 3) if f.level else r.randint(1, 2) if f.role == "isr"
                                      else r.randint(3, 7), left // 18))
        if f.role == "isr":
            leaves = [g for g in self.prog.funcs if g.level == self.prog.top]
            if leaves:               # a function both sides call, once main calls it too
                c = self.call(self.pick(leaves), force=True)
                if c is not None:
                    stmts.append(estmt(c))
        while self.stmt_budget > 0:
            stmts.append(self.stmt(0))
        epi, folded = self.epilogue()
        if main:
            epi += self.call_the_rest(self.prologue + stmts + epi)
        ret = Node("return", self.ret_expr(folded))
        if f.rec is not None:
            ret = self.recursion(f, stmts, epi, ret)
        f.body[:] = self.prologue + stmts + epi + [ret]

    def zero_test(self, n):
        c = self.r.randrange(4)
        if c == 0:
            return bin_("==", var(n), const(0))
        if c == 1:
            return Node("un", "!", var(n), ty="b")
        return bin_("<" if c == 2 else "<=", var(n), const(1 if c == 2 else 0))

    def recursion(self, f, stmts, epi, ret):
        """f's call of itself with its first argument one less, built last
        since it needs f's own effects; returns the final return statement."""
        P = self.prog
        for _ in range(4):
            call = self.self_call(f)
            kind = self.pick(["assign", "assign", "expr", "return"])
            if kind == "return":
                e = self.expr("b", 1)
                s = Node("return", bin_(self.pick(["+", "^", "-", "*"]), e, call))
                f.body[:] = self.prologue + stmts + epi + [s]
            else:
                if kind == "assign":
                    lv = self.var(self.pick(self.writable_scalars("b")))
                    s = estmt(assign(lv, call, self.pick(["=", "=", "+=", "^="])))
                else:
                    s = estmt(call)
                f.body[:] = self.prologue + stmts + [s] + epi + [ret]
            summarise(f, P)
            clear_effects(f.body)
            if all(expr_fault(e, P) is None for x in walk_stmts([s]) for e in stmt_exprs(x)):
                if kind == "return":
                    return s
                stmts.append(s)
                return ret
        stmts.append(estmt(self.self_call(f, pure=True)))
        return ret

    def self_call(self, f, pure=False):
        args, used = [], set()
        for p in f.params:
            if p is f.params[0]:
                a = bin_("-", var(p), const(1))
            elif p.region is not None:
                a = var(p) if self.chance(0.6) else self.region_arg(p, used) or var(p)
                used.add(a.ty[1])
            elif p.bound is not None:
                a = var(p) if self.chance(0.5) else self.bounded(p.bound)[0]
            elif isptr(p.ty):
                a = var(p) if self.chance(0.5) else self.ptr_leaf(p.ty)
            else:
                a = self.pure_leaf() if pure else self.pure_expr(1)
            args.append(a)
        return Node("call", f.name, args, ty="b")

    def pure_expr(self, depth):
        for _ in range(4):
            e = self.expr("b", depth)
            if not effects(e, self.prog)[1] and not calls_in(e):
                return e
        return self.pure_leaf()

    def pure_leaf(self):
        vs = [v for v in self.readable() if v.size is None and v.ptr is None and v.scope != "r"]
        if self.loops and self.chance(0.3):
            return self.counter(self.pick(self.loops)[0])
        if vs and self.chance(0.8):
            return var(self.pick(vs))
        return const(self.const())

    def counter(self, name):
        return Node("var", name, "l:" + name, ty="b")

    # -- what flows out: folds of the local arrays, the calls main still owes
    def fold_op(self, x, e, i=None):
        c = self.r.randrange(5 if i is None else 6)
        if c == 0:
            return bin_("+", bin_("*", x, const(3)), e)
        if c == 1:
            return bin_("^", bin_("<<", x, const(1)), e)
        if c == 2:
            return bin_("-", bin_("*", x, const(5)), e)
        if c == 3:
            return bin_("*", bin_("+", x, e), const(3))
        if c == 4:
            return bin_("+", bin_("*", x, const(7)), bin_("^", e, const(self.const())))
        return bin_("+", x, bin_("*", e, bin_("+", i, const(1))))

    def epilogue(self):
        out, folded = [], []
        f = self.f
        arrs = [v for v in self.scope if v.size and v.scope == "l"]
        for v in arrs:
            if not self.chance(0.75):
                continue
            locs = [x for x in self.scope if x.scope == "l" and x.size is None and x.ptr is None
                    and not x.ro and not x.static and x not in f.params]
            globs = [g for g in self.prog.globals if g.size is None and g.ptr is None]
            X = self.pick(locs) if locs and (f.role != "main" or not globs) and self.chance(0.7) else self.pick(globs)
            s = self.fold_stmt(v, X)
            if s is not None:
                out.append(s)
                if X in locs and X not in folded:
                    folded.append(X)
        return out, folded

    def fold_stmt(self, v, X):
        """X takes a fold of the whole array v in which each element's place counts."""
        S = v.size
        forms = ["loop", "loop", "down", "walk", "elems" if S <= 3 else "loop"]
        tpl = [g for g in self.callable() if g.role in ("fold", "search") and g.params[0].region <= S
               and g.params[0].ctype == v.ctype]
        if tpl and not v.static:         # a static local never stands for a pointer argument
            forms += ["call", "call"]
        form = self.pick(forms)
        if form == "elems":
            e = var(X)
            for k in range(S):
                e = self.fold_op(e, index(arrnode(v), const(k)))
            return estmt(assign(var(X), e))
        if form == "call":
            g = self.pick(tpl)
            c = self.call(g, first=v)
            if c is None:
                return None
            s = estmt(assign(var(X), self.fold_op(var(X), c)))
            return s if assign_ok(s.a[0].a[1], s.a[0].a[2], self.prog) else None
        i = self.free_counter() or self.new_counter()
        if form == "walk":
            p = self.add_local(v.ctype, ptr=v.objkey())
            if v.ctype == "char":
                body = estmt(assign(var(X), self.fold_op(var(X), deref(incdec("++", "post", var(p))))))
            else:
                body = block([estmt(assign(var(X), self.fold_op(var(X), deref(var(p))))), estmt(step(p, 1))])
            end = bin_("+", arrnode(v), const(S), ty=arrnode(v).ty)
            return block([estmt(assign(var(p), arrnode(v))),
                          Node("gwhile", bin_("<", var(p), end), body)])
        if form == "down":
            el = index(arrnode(v), bin_("-", self.counter(i), const(1)))
            return Node("for", i, S, 2, None, estmt(assign(var(X), self.fold_op(var(X), el))))
        el = index(arrnode(v), self.counter(i))
        return Node("for", i, S, self.pick([0, 1]), None,
                    estmt(assign(var(X), self.fold_op(var(X), el, self.counter(i)))))

    def ret_expr(self, folded):
        e = self.expr("b", 2)
        if folded and self.chance(0.85):
            x = var(self.pick(folded))
            if self.chance(0.5):
                return x
            if not conflict(x, e, self.prog):
                return bin_(self.pick(["+", "^", "-"]), x, e)
        return e

    def reached(self, names):
        seen, todo = set(), list(names)
        while todo:
            n = todo.pop()
            if n in seen:
                continue
            seen.add(n)
            for s in walk_stmts(self.prog.func(n).body):
                for e in stmt_exprs(s):
                    todo += list(calls_in(e))
        return seen

    def call_the_rest(self, done):
        """main calls each function its side does not reach yet (a function
        only the handler calls is then called from both sides), keeping
        most results in globals."""
        out = []
        direct = set()
        for s in walk_stmts(done):
            for e in stmt_exprs(s):
                direct |= calls_in(e)
        called = self.reached(direct)
        for x in self.prog.funcs:
            if x.role in ("main", "isr") or x.name in called:
                continue
            c = self.call(x, force=True)
            if c is None:
                continue
            called |= self.reached(calls_in(c))
            globs = [g for g in self.prog.globals if g.size is None and g.ptr is None]
            s = estmt(c)
            if globs and self.chance(0.8):
                lv = var(self.pick(globs))
                if assign_ok(lv, c, self.prog):
                    s = estmt(assign(lv, c, self.pick(["=", "=", "+=", "^="])))
            out.append(s)
        return out

    def assign_to(self, lv, depth=2):
        for _ in range(4):
            rhs = self.expr(lv.ty, depth)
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
            return self.plain_ptr(ty)
        return Node("const", self.const(), 0, ty="b")

    def plain_ptr(self, ty):
        """A pointer to the start of the object ty is bound to, without effects."""
        obj = self.obj(ty[1])
        if obj.region is not None:
            return var(obj)
        if obj.size:
            return arrnode(obj)
        return Node("addr", var(obj), ty=ty)

    # -- local arrays: initialised as a whole before anything reads them
    def init_array(self, v):
        S = v.size
        forms = ["elems"] * (3 if S <= 2 else 1) + ["loop"] * 3 + ["down", "walk", "walk"]
        fills = [g for g in self.callable() if g.role == "fill" and g.params[0].region == S
                 and g.params[0].ctype == v.ctype]
        if fills:
            forms += ["fill"] * 3
        form = self.pick(forms)
        out = self.prologue
        if form == "elems":
            for k in range(S):
                out.append(estmt(self.assign_to(index(arrnode(v), const(k)), 1)))
            return
        if form == "fill":
            g = self.pick(fills)
            n = const(S) if self.chance(0.5) else Node("sizeof", v.name, S, ty="b")
            out.append(estmt(Node("call", g.name, [arrnode(v), n, self.expr("b", 1)], ty="b")))
            return
        i = self.free_counter() or self.new_counter()
        saved = self.loops
        self.loops = [(i, 1, S) if form == "down" else (i, 0, S - 1)]
        e = self.expr("b", 1)
        self.loops = saved
        if form == "walk":
            p = self.add_local(v.ctype, ptr=v.objkey())
            out.append(estmt(assign(var(p), arrnode(v))))
            if v.ctype == "char":
                body = estmt(assign(deref(incdec("++", "post", var(p))), e))
            else:
                body = block([estmt(assign(deref(var(p)), e)), estmt(step(p, 1))])
            out.append(Node("for", i, S, self.pick([0, 1]), None, body))
            return
        c = self.counter(i)
        if form == "down":
            idx = bin_("-", c, const(1)) if self.chance(0.5) else bin_("-", const(S), c)
            out.append(Node("for", i, S, 2, None, estmt(assign(index(arrnode(v), idx), e))))
            return
        k = self.r.randrange(S)
        idx = self.pick([c, bin_("-", const(S - 1), c), bin_("%", bin_("+", c, const(k)), const(S))])
        out.append(Node("for", i, S, self.pick([0, 1]), None, estmt(assign(index(arrnode(v), idx), e))))

    def need_local(self, N, ctype):
        """A local array made for an argument no object in scope fits."""
        if self.extra >= 2:
            return None
        self.extra += 1
        v = self.add_local(ctype, size=N + (1 if self.chance(0.3) else 0))
        saved = self.scope, self.loops, self.in_switch
        self.scope, self.loops, self.in_switch = list(self.top_scope), [], 0
        try:
            self.init_array(v)
        finally:
            self.scope, self.loops, self.in_switch = saved
        self.top_scope.append(v)
        self.scope.append(v)
        return v

    # -- templates: routines that take a caller's object through a pointer
    def region_param(self, t, N):
        return self.add_param(ctype=t, region=N)

    def t_fill(self, f):
        t, N = self.pick(["char", "int"]), self.pick([2, 3, 3, 4, 5])
        p = self.region_param(t, N)
        n = self.add_param(bound=N, ro=True)
        v = self.add_param(ctype=self.pick(["char", "int"]))
        self.enter(n); self.enter(v)      # not p: the region is not initialised yet
        i = self.new_counter()
        form = self.pick(["index", "index", "walk", "while", "down"])
        if form == "walk" and t == "int":
            form = "index"
        self.loops = [(i, 1, N) if form == "down" else (i, 0, N - 1)]
        e = self.expr("b", 1) if form != "while" else None
        self.loops = []
        c = self.counter(i)
        if form == "index":
            core = [Node("for", i, var(n), self.pick([0, 1]), None, estmt(assign(index(var(p), c), e)))]
        elif form == "walk":
            core = [Node("for", i, var(n), self.pick([0, 1]), None,
                         estmt(assign(deref(incdec("++", "post", var(p))), e)))]
        elif form == "down":
            core = [Node("for", i, var(n), 2, None,
                         estmt(assign(deref(bin_("-", bin_("+", var(p), c, ty=p.ty), const(1), ty=p.ty)), e)))]
        else:
            q = self.add_local(t, ptr=p.ptr)
            e = self.expr("b", 1)
            core = [estmt(assign(var(q), bin_("+", var(p), var(n), ty=p.ty))),
                    Node("gwhile", bin_("<", var(p), var(q)),
                         block([estmt(assign(deref(var(p)), e)), estmt(step(p, 1))]))]
        f.body[:] = self.prologue + core + [Node("return", self.expr("b", 1))]

    def t_fold(self, f):
        t, N = self.pick(["char", "int"]), self.pick([2, 3, 3, 4, 5])
        p = self.region_param(t, N)
        n = self.add_param(bound=N, ro=True)
        self.enter(n)
        s = self.add_local(self.pick(["char", "int"]))
        self.prologue.append(estmt(self.assign_to(var(s))))
        self.enter(s)
        i = self.new_counter()
        c = self.counter(i)
        form = self.pick(["index", "index", "down", "walk", "diff"])
        if form == "index":
            core = [Node("for", i, var(n), self.pick([0, 1]), None,
                         estmt(assign(var(s), self.fold_op(var(s), index(var(p), c), self.counter(i)))))]
        elif form == "down":
            el = index(var(p), bin_("-", c, const(1))) if self.chance(0.5) else \
                deref(bin_("-", bin_("+", var(p), c, ty=p.ty), const(1), ty=p.ty))
            core = [Node("for", i, var(n), 2, None, estmt(assign(var(s), self.fold_op(var(s), el))))]
        else:
            q = self.add_local(t, ptr=p.ptr)
            if form == "walk":
                head = estmt(assign(var(q), bin_("+", var(p), var(n), ty=p.ty)))
                cond, w = bin_("<", var(p), var(q)), p
            else:
                head = estmt(assign(var(q), var(p)))
                cond, w = bin_("<", bin_("-", var(q), var(p)), var(n)), q
            if t == "char" and self.chance(0.6):
                body = estmt(assign(var(s), self.fold_op(var(s), deref(incdec("++", "post", var(w))))))
            else:
                body = block([estmt(assign(var(s), self.fold_op(var(s), deref(var(w))))), estmt(step(w, 1))])
            core = [head, Node("gwhile", cond, body)]
        ret = var(s) if self.chance(0.6) else bin_(self.pick(["^", "+"]), var(s), var(n))
        f.body[:] = self.prologue + core + [Node("return", ret)]

    def t_copy(self, f):
        t, N = self.pick(["char", "int"]), self.pick([2, 3, 3, 4, 5])
        d = self.region_param(t, N)
        s = self.region_param(t, N)
        n = self.add_param(bound=N, ro=True)
        self.enter(n)
        i = self.new_counter()
        c = self.counter(i)
        k = const(self.const())
        op = self.pick(["+", "^", "-"])
        form = self.pick(["index", "rev", "walk"])
        if form == "index":
            body = estmt(assign(index(var(d), c), bin_(op, index(var(s), self.counter(i)), k)))
        elif form == "rev":
            src = index(var(s), bin_("-", bin_("-", var(n), const(1)), self.counter(i)))
            body = estmt(assign(index(var(d), c), src))
        elif t == "char":
            body = estmt(assign(deref(incdec("++", "post", var(d))),
                                bin_(op, deref(incdec("++", "post", var(s))), k)))
        else:
            body = block([estmt(assign(deref(var(d)), bin_(op, deref(var(s)), k))), estmt(step(d, 1)),
                          estmt(step(s, 1))])
        ret = var(n) if form == "walk" else bin_("+", bin_("*", index(var(d), const(0)), const(3)),
                                                  index(var(s), const(N - 1)))
        f.body[:] = self.prologue + [Node("for", i, var(n), self.pick([0, 1]), None, body), Node("return", ret)]

    def t_swap(self, f):
        t = self.pick(["char", "int"])
        p = self.region_param(t, 1)
        q = self.region_param(t, 1)
        form = self.pick(["temp", "xor", "index"])
        if form == "xor":
            core = [estmt(assign(deref(var(p)), deref(var(q)), "^=")),
                    estmt(assign(deref(var(q)), deref(var(p)), "^=")),
                    estmt(assign(deref(var(p)), deref(var(q)), "^="))]
            ret = deref(var(q))
        else:
            x = self.add_local(t)
            get = (lambda v: index(var(v), const(0))) if form == "index" else (lambda v: deref(var(v)))
            core = [estmt(assign(var(x), get(p))), estmt(assign(get(p), get(q))),
                    estmt(assign(get(q), var(x)))]
            ret = bin_("-", get(p), var(x)) if self.chance(0.5) else var(x)
        f.body[:] = self.prologue + core + [Node("return", ret)]

    def t_search(self, f):
        t, N = self.pick(["char", "int"]), self.pick([2, 3, 3, 4, 5])
        p = self.region_param(t, N)
        n = self.add_param(bound=N, ro=True)
        v = self.add_param(ctype=self.pick(["char", "int"]))
        cmp = self.pick(["==", ">", "<", "!="])
        want = var(v) if self.chance(0.6) else bin_("&", var(v), const(self.pick([3, 7, 15])))
        i = self.new_counter()
        if self.chance(0.5):
            test = Node("if", bin_(cmp, index(var(p), self.counter(i)), want),
                        Node("return", self.counter(i)), None)
            core = [Node("for", i, var(n), self.pick([0, 1]), None, test)]
        else:
            q = self.add_local(t, ptr=p.ptr)
            test = Node("if", bin_(cmp, deref(var(q)), want),
                        Node("return", bin_("-", var(q), var(p))), None)
            core = [estmt(assign(var(q), var(p))),
                    Node("gwhile", bin_("<", var(q), bin_("+", var(p), var(n), ty=p.ty)),
                         block([test, estmt(step(q, 1))]))]
        f.body[:] = self.prologue + core + [Node("return", bin_("+", var(n), const(self.pick([100, 200]))))]

    def t_reverse(self, f):
        t, N = self.pick(["char", "int"]), self.pick([2, 3, 4, 5])
        p = self.region_param(t, N)
        x = self.add_local(t)
        if self.chance(0.5):
            q = self.add_local(t, ptr=p.ptr)
            swap = [estmt(assign(var(x), deref(var(p)))), estmt(assign(deref(var(p)), deref(var(q)))),
                    estmt(assign(deref(var(q)), var(x))), estmt(step(p, 1)), estmt(step(q, -1))]
            core = [estmt(assign(var(q), bin_("+", var(p), const(N - 1), ty=p.ty))),
                    Node("gwhile", bin_("<", var(p), var(q)), block(swap))]
            ret = bin_("+", bin_("-", var(q), var(p)), var(x))
        else:
            i = self.new_counter()
            c = lambda: self.counter(i)  # noqa: E731
            other = lambda: index(var(p), bin_("-", const(N - 1), c()))  # noqa: E731
            swap = [estmt(assign(var(x), index(var(p), c()))), estmt(assign(index(var(p), c()), other())),
                    estmt(assign(other(), var(x)))]
            core = [Node("for", i, N // 2, 0, None, block(swap))]
            ret = bin_("^", var(x), index(var(p), const(0)))
        f.body[:] = self.prologue + core + [Node("return", ret)]

    # -- statements
    def stmt(self, depth):
        r = self.r
        self.stmt_budget -= 1
        kinds = [("expr", 10), ("if", 4), ("for", 3), ("while", 2), ("do", 2),
                 ("switch", 2), ("block", 1.3), ("empty", 0.3)]
        if self.loops or self.in_switch:
            kinds.append(("break", 1.5))
        if self.loops:
            kinds.append(("continue", 1))
        kinds.append(("return", 0.4))
        asm_globals = [g for g in self.prog.globals if g.size is None and g.ptr is None and not g.static]
        if asm_globals:
            kinds.append(("asm", 0.2))
        if depth >= 3 or self.stmt_budget <= 0:
            kinds = [k for k in kinds if k[0] in ("expr", "break", "continue", "empty", "return", "asm")]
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
        if k == "asm":
            g = self.pick(asm_globals)
            return Node("asm", self.pick(sorted(ASM_OPS)), g.name, g.objkey())
        if k == "break":
            return self.guarded(Node("break"))
        if k == "continue":
            return self.guarded(Node("continue"))
        if k == "return":
            return self.guarded(Node("return", self.expr("b", 2)))
        if k == "if":
            c = self.expr("b", 2)
            if self.chance(0.05):
                c = Node("comma", self.side_expr(), c, ty="b")
            t = self.stmt(depth + 1)
            e = self.stmt(depth + 1) if self.chance(0.5) else None
            return Node("if", c, t, e)
        if k in ("for", "while", "do"):
            ctr = self.free_counter() or self.new_counter()
            n = r.randint(1, 5 if not self.loops else 3)
            bound = n
            if self.chance(0.25):             # a bound known only at run time, never above n
                bound, n = self.bounded(n, pure=True)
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
            return Node(k, ctr, bound, form, cond, body)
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
            decls, stmts = [], []
            if self.nblock < 3 and self.chance(0.7):
                self.nblock += 1
                size = r.randint(1, 4) if self.chance(0.5) else None
                v = Var("b%d" % self.nblock, self.pick(["char", "int"]), "l", size=size, owner=self.f.name)
                self.f.locals.append(v)
                self.keymap[v.objkey()] = v
                decls.append(v)
                if size:
                    for j in range(size):
                        stmts.append(estmt(self.assign_to(index(arrnode(v), const(j)), 1)))
                else:
                    stmts.append(estmt(self.assign_to(var(v), 1)))
            for v in decls:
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

    def free_counter(self):
        active = {c for c, _, _ in self.loops}
        for c in self.f.counters:
            if c not in active:
                return c
        return None

    def new_counter(self):
        name = "i%d" % len(self.f.counters)
        self.f.counters.append(name)
        self.f.locals.append(Var(name, self.pick(["char", "int"]), "l", owner=self.f.name))
        return name

    # -- objects in reach
    def readable(self):
        vs = self.prog.globals + self.prog.regs + self.scope
        return [v for v in vs if v not in self.uninit] if self.uninit else vs

    def obj(self, key):
        """The Var of the object a pointer binding names (for a:NAME the parameter)."""
        if key.startswith("g:"):
            return self.prog.gmap[key[2:]]
        if key.startswith("r:"):
            return [g for g in self.prog.regs if g.name == key[2:]][0]
        return self.keymap[key]

    def objsize(self, key):
        v = self.obj(key)
        return v.region if key.startswith("a:") else v.size or 1

    def writable_scalars(self, ty):
        return [v for v in self.readable() if v.size is None and not v.ro and
                (v.ty == ty if isptr(ty) else v.ptr is None)]

    def var(self, v):
        return var(v)

    def leaf(self, ty):
        r = self.r
        if isptr(ty):
            return self.ptr_leaf(ty)
        c = r.random()
        if c < 0.03:
            vs = [v for v in self.readable() if v.ptr is None and v.scope != "r" and not (v.static and v.scope == "l")]
            g = self.pick(vs)
            return Node("sizeof", g.name, g.size or 1, ty="b")
        if c < 0.35:
            return Node("const", self.const(), r.randint(0, 9), ty="b")
        if c < 0.45 and self.loops:
            return self.counter(self.pick(self.loops)[0])
        if c < 0.72:
            return var(self.pick([v for v in self.readable() if v.size is None and v.ptr is None]))
        return self.element()

    def const(self):
        r = self.r
        return r.choice([0, 1, 2, 3, 7, 8, 9, 127, 128, 254, 255, r.randint(0, 255)])

    def bounded(self, B, pure=False):
        """A byte expression without side effects whose value is at most B,
        and the most it can be."""
        r = self.r
        c = r.random()
        arrs = [v for v in self.readable() if v.size and v.size <= B and not (v.static and v.scope == "l")]
        bps = [v for v in self.readable() if v.bound is not None and v.bound <= B]
        fit = [l for l in self.loops if l[2] <= B]
        if c < 0.3 and not pure:
            v = B if self.chance(0.5) else r.randint(0, B)
            return const(v), v
        if c < 0.45 and arrs:
            v = self.pick(arrs)
            return Node("sizeof", v.name, v.size, ty="b"), v.size
        if c < 0.6 and bps:
            v = self.pick(bps)
            return var(v), v.bound
        if c < 0.7 and fit:
            l = self.pick(fit)
            return self.counter(l[0]), l[2]
        x = self.pure_leaf()
        m = 1
        while m * 2 + 1 <= B:
            m = m * 2 + 1
        if self.chance(0.5):
            return bin_("&", x, const(m)), m
        return bin_("%", x, const(B + 1)), B

    def ptr_leaf(self, ty):
        key = ty[1]
        obj = self.obj(key)
        r = self.r
        pvars = [v for v in self.readable() if v.ptr == key and v.ctype == ty[2]]
        c = r.random()
        if pvars and c < 0.5:
            return var(self.pick(pvars))
        size = self.objsize(key)
        if obj.region is not None:
            base = lambda: var(obj)  # noqa: E731
        elif obj.size:
            base = lambda: arrnode(obj)  # noqa: E731
        else:
            return Node("addr", var(obj), ty=ty)
        if c < 0.75 or size == 1:
            return base()
        k = r.randrange(size)
        if self.chance(0.5):
            return Node("addr", index(base(), const(k)), ty=ty)
        return bin_("+", base(), const(k), ty=ty)

    def index(self, size):
        r = self.r
        c = r.random()
        if c < 0.35:
            return Node("const", r.randrange(size), r.randint(0, 9), ty="b")
        fit = [l for l in self.loops if l[2] < size]
        if c < 0.6 and fit:
            return self.counter(self.pick(fit)[0])
        bps = [v for v in self.readable() if v.bound is not None and v.bound < size]
        if c < 0.7 and bps:
            return var(self.pick(bps))
        args = [v for v in self.scope if v in self.f.params and v.ptr is None]
        e = var(self.pick(args)) if args and self.chance(0.5) else self.expr("b", 1)
        if size & (size - 1) == 0 and self.chance(0.5):
            return Node("bin", "&", e, Node("const", size - 1, 0, ty="b"), ty="b")
        return Node("bin", "%", e, Node("const", size, 0, ty="b"), ty="b")

    def element(self):
        """A byte lvalue inside an array or through a pointer."""
        r = self.r
        arrs = [v for v in self.readable() if v.size]
        local = [v for v in arrs if v.scope == "l"]
        ptrs = [v for v in self.readable() if v.ptr is not None]
        if ptrs and self.chance(0.45):
            p = self.pick(ptrs)
            pv = var(p)
            size = self.objsize(p.ptr)
            c = r.random()
            if c < 0.35:
                return deref(pv)
            if c < 0.65:
                if p.region is not None and size > 1:
                    for _ in range(4):
                        i = self.index(size)
                        if not effects(i, self.prog)[1] & {p.objkey(), p.ptr}:
                            return index(pv, i)
                return index(pv, const(0 if size == 1 or self.chance(0.6) else 1))
            if c < 0.85 or p.ctype == "int":
                return deref(bin_("+", pv, const(r.randint(0, min(1, size - 1))), ty=pv.ty))
            return deref(incdec(r.choice(["++", "--"]), "post", pv))
        a = self.pick(local if local and self.chance(0.6) else arrs)
        base = arrnode(a)
        for _ in range(4):      # an index that writes the array is unsequenced with the access
            i = self.index(a.size)
            if a.objkey() not in effects(i, self.prog)[1]:
                break
        else:
            i = Node("const", self.r.randrange(a.size), 0, ty="b")
        if self.chance(0.15):
            return deref(bin_("+", base, i, ty=base.ty))
        return index(base, i)

    def lvalue(self):
        if self.chance(0.55):
            return var(self.pick(self.writable_scalars("b")))
        return self.element()

    def side_expr(self):
        r = self.r
        c = r.random()
        if c < 0.5:
            lv = self.lvalue()
            if self.chance(0.35):
                return self.combine_assign(lv, r.choice(COMPOUND))
            return self.assign_to(lv)
        if c < 0.62:
            return Node("incdec", r.choice(["++", "--"]), r.choice(["pre", "post"]), self.lvalue(), ty="b")
        if c < 0.77:
            pv = [v for v in self.readable() if v.ptr is not None and v.size is None and not v.ro]
            if pv:
                p = self.pick(pv)
                lv = var(p)
                if self.chance(0.45):
                    k = self.r.randint(0, 2)
                    if p.ctype == "char" and self.chance(0.5):
                        return Node("incdec", r.choice(["++", "--"]), r.choice(["pre", "post"]), lv, ty=lv.ty)
                    return Node("assign", r.choice(["+=", "-="]), lv, const(k), ty=lv.ty)
                return self.assign_to(lv)
        if c < 0.9 and self.callable():
            call = self.call()
            if call is not None:
                return call
        return self.expr("b", 2)

    def combine_assign(self, lv, op):
        for _ in range(4):
            rhs = self.expr("b", 2)
            if assign_ok(lv, rhs, self.prog):
                return Node("assign", op, lv, rhs, ty="b")
        return Node("assign", op, lv, self.safe_leaf(lv, "b"), ty="b")

    # -- calls
    def callable(self):
        f = self.f
        if f.role == "isr":
            cands = [g for g in self.prog.funcs if g.level == self.prog.top]
        else:
            cands = [g for g in self.prog.funcs if g.level > f.level + (f.rec or 0)]
        return [g for g in cands if self.can_call(g)]

    def region_cands(self, N, t):
        """(key, makers) for each object in scope a pointer parameter for N
        bytes of type t may get: a local array or scalar, or a pointer
        parameter (or local pointer) that got a caller's object."""
        out = []
        for v in self.scope:
            if v.ctype != t or v.static or v.ro:
                continue
            if v.ptr is None:
                if v.size and v.size >= N:
                    ks = range(v.size - N + 1)
                    out.append((v.objkey(), [lambda v=v: arrnode(v)] +
                                [lambda v=v, k=k: Node("addr", index(arrnode(v), const(k)), ty=arrnode(v).ty)
                                 for k in ks if k] +
                                [lambda v=v, k=k: bin_("+", arrnode(v), const(k), ty=arrnode(v).ty)
                                 for k in ks if k]))
                elif v.size is None and N == 1:
                    out.append((v.objkey(), [lambda v=v: Node("addr", var(v), ty=("p", v.objkey(), v.ctype))]))
            elif v.region is not None and v.region >= N:
                ks = range(v.region - N + 1)
                out.append((v.ptr, [lambda v=v: var(v)] +
                            [lambda v=v, k=k: Node("addr", index(var(v), const(k)), ty=v.ty) for k in ks if k] +
                            [lambda v=v, k=k: bin_("+", var(v), const(k), ty=v.ty) for k in ks if k]))
            elif v.ptr[:2] in ("l:", "a:") and self.objsize(v.ptr) >= N:
                out.append((v.ptr, [lambda v=v: var(v)]))
        return out

    def can_call(self, g):
        used = set()
        for p in g.params:
            if p.region is None:
                continue
            keys = [k for k, _ in self.region_cands(p.region, p.ctype) if k not in used]
            if not keys:
                return False
            used.add(keys[0])
        return True

    def region_arg(self, p, used):
        cands = [(k, m) for k, m in self.region_cands(p.region, p.ctype) if k not in used]
        if not cands:
            return None
        passed = [c for c in cands if c[0].startswith("a:")]
        k, makers = self.pick(passed if passed and self.chance(0.5) else cands)
        return makers[0]() if self.chance(0.5) else self.pick(makers)()

    def call(self, f=None, force=False, first=None):
        """A call of f (a callable one by default); force: main makes a local
        array when no object fits a pointer parameter; first: the object
        for the first pointer parameter. None when it cannot be made."""
        f = f or self.pick(self.callable())
        self.nest += 1
        try:
            return self.make_call(f, force, first)
        finally:
            self.nest -= 1

    def make_call(self, f, force, first):
        args, used = [], set()
        depth = 1 if self.nest < 2 else 0      # calls in the arguments of calls, but not deeper
        for p in f.params:
            if p.region is not None:
                if first is not None:
                    a = arrnode(first) if first.size == p.region or self.chance(0.5) else \
                        bin_("+", arrnode(first), const(self.r.randint(0, first.size - p.region)),
                             ty=arrnode(first).ty)
                    first = None
                else:
                    a = self.region_arg(p, used)
                if a is None and force:
                    v = self.need_local(p.region, p.ctype)
                    a = arrnode(v) if v is not None else None
                if a is None:
                    return None
                used.add(a.ty[1])
            elif p.bound is not None:
                a = self.bounded(p.bound)[0]
            else:
                for _ in range(4):
                    inner = self.callable() if depth and not isptr(p.ty) and self.chance(0.15) else []
                    if inner:
                        a = self.call(self.pick(inner)) or self.expr(p.ty, depth)
                    else:
                        a = self.expr(p.ty, depth)
                    if not any(conflict(a, b, self.prog) for b in args):
                        break
                else:
                    a = self.leaf(p.ty) if not isptr(p.ty) else self.ptr_leaf(p.ty)
                    if any(conflict(a, b, self.prog) for b in args):
                        a = Node("const", 1, 0, ty="b") if not isptr(p.ty) else self.plain_ptr(p.ty)
            args.append(a)
        return Node("call", f.name, args, ty="b")

    def expr(self, ty, depth):
        r = self.r
        if isptr(ty):
            if depth > 0 and self.chance(0.2):
                c = self.expr("b", depth - 1)
                return Node("cond", c, self.ptr_leaf(ty), self.ptr_leaf(ty), ty=ty)
            if depth > 0 and self.chance(0.15) and self.objsize(ty[1]) > 1:
                pv = [v for v in self.readable() if v.ptr == ty[1] and v.ctype == ty[2]]
                if pv and self.chance(0.3):
                    return bin_("-", var(self.pick(pv)), const(1), ty=ty)
                return bin_("+", self.ptr_leaf(ty), const(1), ty=ty)
            return self.ptr_leaf(ty)
        if depth <= 0 or self.chance(0.2):
            return self.leaf("b")
        calls = self.callable() if self.nest < 2 else []
        kinds = [("bin", 10), ("un", 2), ("cond", 1.5), ("assign", 1), ("incdec", 1),
                 ("call", 3 if calls else 0), ("ptr", 1.2)]
        k = self.weighted(kinds)
        if k == "call":
            c = self.call()
            if c is not None:
                return c
            k = "bin"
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
        # pointer differences and comparisons within one object
        keys = [(v.objkey(), v.ctype) for v in self.readable() if v.size and v.size > 1] + \
            [(v.ptr, v.ctype) for v in self.readable() if v.ptr is not None and self.objsize(v.ptr) > 1]
        if not keys:
            return self.expr("b", depth - 1)
        key, t = self.pick(keys)
        pty = ("p", key, t)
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
              "continue", "return", "empty", "gwhile", "asm"}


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
    return "%s%s %s%s%s;" % ("static " if v.static else "auto " if v.auto else "", v.ctype,
                             "*" if v.ptr is not None else "", v.name,
                             "[%d]" % v.size if v.size else "")


def bound_text(n, need):
    return pexpr(n, need) if isinstance(n, Node) else str(n)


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
    elif k == "asm":
        out += ["#asm", "\t" + ASM_OPS[s.a[0]] % s.a[1], "#endasm"]
    elif k == "if":
        out.append(t + "if (%s)" % pexpr(s.a[0]))
        then = s.a[1]
        if s.a[2] is not None and then.k != "block":
            then = Node("block", [], [then])     # an else must not bind to an inner if
        pbody(then, ind, out)
        if s.a[2] is not None:
            out.append(t + "else")
            pbody(s.a[2], ind, out)
    elif k == "gwhile":
        out.append(t + "while (%s)" % pexpr(s.a[0]))
        pbody(s.a[1], ind, out)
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
                out.append(t + "for (%s = %s; %s; %s--)" % (ctr, bound_text(n, 3), ctr, ctr))
            elif form == 1:
                out.append(t + "for (%s = 0; %s != %s; ++%s)" % (ctr, ctr, bound_text(n, 10), ctr))
            else:
                out.append(t + "for (%s = 0; %s < %s; %s++)" % (ctr, ctr, bound_text(n, 11), ctr))
            pbody(body, ind, out)
        elif k == "while":
            out.append(t + "%s = 0;" % ctr)
            out.append(t + "while (%s < %s%s) {" % (ctr, bound_text(n, 11), extra))
            out.append(t + "\t%s++;" % ctr)
            pinner(body, ind + 1, out)
            out.append(t + "}")
        else:
            out.append(t + "%s = 0;" % ctr)
            out.append(t + "do {")
            out.append(t + "\t++%s;" % ctr)
            pinner(body, ind + 1, out)
            out.append(t + "} while (%s < %s%s);" % (ctr, bound_text(n, 11), extra))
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
    if s.k in ("while", "do", "asm"):       # printed as two statements, or at column 0
        s = Node("block", [], [s])
    if s.k == "block":
        pstmt(s, ind, out)
    else:
        pstmt(s, ind + 1, out)


def print_program(P, header=""):
    out = []
    if header:
        out.append(header)
    if P.regs:
        out.append("extern char %s;" % ", ".join(g.name for g in P.regs))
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


class Model:
    """Runs the tree on unsigned bytes. Memory is a set of objects, each a
    list of bytes: a global by its name, a register as "r:NAME", a static
    local as ("S", func, name), the locals and parameters of a call (and a
    block's locals) as ("L", serial), gone when the call (block) ends. A
    pointer is (object, offset). The handler never runs."""

    def __init__(self, P):
        self.P = P
        self.mem = {g.name: [0] * (g.size or 1) for g in P.globals}
        for g in P.globals:
            if g.ptr is not None:
                self.mem[g.name] = [(None, 0)]
        for g in P.regs:
            self.mem["r:" + g.name] = [None]       # unknown until written
        self.serial = 0
        self.steps = 0
        self.depth = 0
        self.active = {}
        self.fr = {}

    def run(self):
        v = self.call(self.P.func("main"), [])
        return v, {g.name: self.mem[g.name] for g in self.P.globals}

    def tick(self):
        self.steps += 1
        if self.steps > STEP_LIMIT:
            raise Invalid("too long")

    def new(self, n):
        self.serial += 1
        oid = ("L", self.serial)
        self.mem[oid] = [None] * n
        return oid

    def call(self, f, args):
        self.depth += 1
        self.active[f.name] = self.active.get(f.name, 0) + 1
        owned = []
        saved = self.fr
        try:
            if self.depth > self.P.top + 1:
                raise Invalid("calls deeper than planned")
            if self.active[f.name] > (f.rec + 1 if f.rec is not None else 1):
                raise Invalid("recursion deeper than planned")
            fr = {}
            for p, a in zip(f.params, args):
                fr[p.name] = self.new(1)
                self.mem[fr[p.name]][0] = a
                owned.append(fr[p.name])
            for v in f.locals:
                if v.static:
                    oid = ("S", f.name, v.name)
                    self.mem.setdefault(oid, [0] * (v.size or 1))
                    fr[v.name] = oid
                elif not v.name.startswith("b"):       # block locals: when the block is entered
                    fr[v.name] = self.new(v.size or 1)
                    owned.append(fr[v.name])
            self.fr = fr
            try:
                self.block(f.body)
            except Ret as r:
                return r.v
            raise Invalid("falls off the end")
        finally:
            self.fr = saved
            for oid in owned:
                del self.mem[oid]
            self.depth -= 1
            self.active[f.name] -= 1

    def obj(self, name, key):
        if key.startswith("g:"):
            return key[2:]
        if key.startswith("r:"):
            return key
        oid = self.fr.get(name)
        if oid is None:
            raise Invalid("no such local")
        return oid

    # locations: (object, offset)
    def loc(self, n):
        if n.k == "var":
            return self.obj(n.a[0], n.a[1]), 0
        if n.k == "index":
            p = self.ev(n.a[0])
            i = self.ev(n.a[1])
            return self.ptrloc(p, i)
        if n.k == "deref":
            return self.ptrloc(self.ev(n.a[0]), 0)
        raise AssertionError(n.k)

    def size(self, oid):
        m = self.mem.get(oid)
        if m is None:
            raise Invalid("pointer to an object that is gone")
        return len(m)

    def ptrloc(self, p, i):
        if not isinstance(p, tuple) or isinstance(i, tuple):
            raise Invalid("not a pointer")
        obj, off = p
        if obj is None:
            raise Invalid("null pointer")
        off += i
        if not 0 <= off < self.size(obj):
            raise Invalid("outside its object")
        return obj, off

    def get(self, L):
        m = self.mem.get(L[0])
        if m is None:
            raise Invalid("no such object")
        if m[L[1]] is None:
            raise Invalid("uninitialised")
        if L[0] == "r:PORTB" and self.mem["r:TRISB"][0] != 0:
            raise Invalid("PORTB read with pins as inputs")     # it would read the pins
        return m[L[1]]

    def put(self, L, v):
        if L[0] not in self.mem:
            raise Invalid("no such object")
        self.mem[L[0]][L[1]] = v

    def padd(self, p, d):
        if not isinstance(p, tuple) or isinstance(d, tuple):
            raise Invalid("not a pointer")
        obj, off = p
        if obj is None:
            raise Invalid("null pointer arithmetic")
        off = off + d
        if not 0 <= off <= self.size(obj):
            raise Invalid("pointer outside its object")
        return (obj, off)

    def ev(self, n):
        self.tick()
        k = n.k
        if k == "const":
            return n.a[0]
        if k == "arr":
            return (self.obj(n.a[0], n.a[1]), 0)
        if k == "sizeof":
            return n.a[1]
        if k in ("var", "index", "deref"):
            return self.get(self.loc(n))
        if k == "addr":
            return self.loc(n.a[0])
        if k == "un":
            v = self.ev(n.a[1])
            if isinstance(v, tuple):
                raise Invalid("operator on a pointer")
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
                if a[0] != b[0] or a[0] is None or op not in ("-", "==", "!=", "<", "<=", ">", ">="):
                    raise Invalid("pointers into different objects")
                return binop(op, a[1], b[1])
            if isinstance(a, tuple):
                if op not in ("+", "-"):
                    raise Invalid("operator on a pointer")
                return self.padd(a, b if op == "+" else -b)
            if isinstance(b, tuple):
                raise Invalid("operator on a pointer")
            return binop(op, a, b)
        if k == "assign":
            op, lv, rhs = n.a
            L = self.loc(lv)
            v = self.ev(rhs)
            if op != "=":
                old = self.get(L)
                if isinstance(old, tuple):
                    if op not in ("+=", "-="):
                        raise Invalid("operator on a pointer")
                    v = self.padd(old, v if op == "+=" else -v)
                else:
                    if isinstance(v, tuple):
                        raise Invalid("operator on a pointer")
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
            return self.call(f, args)
        raise AssertionError(k)

    def block(self, stmts):
        for s in stmts:
            self.st(s)

    def bound(self, n):
        v = self.ev(n) if isinstance(n, Node) else n
        if isinstance(v, tuple):
            raise Invalid("pointer as a bound")
        return v

    def loop_body(self, body):
        """False when the body broke out of the loop."""
        try:
            self.st(body)
        except Brk:
            return False
        except Cont:
            pass
        return True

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
        elif k == "asm":
            L = (self.obj(s.a[1], s.a[2]), 0)
            self.put(L, asm_op(s.a[0], self.get(L)))
        elif k == "if":
            if self.ev(s.a[0]):
                self.st(s.a[1])
            elif s.a[2] is not None:
                self.st(s.a[2])
        elif k == "gwhile":
            while True:
                self.tick()
                if not self.ev(s.a[0]) or not self.loop_body(s.a[1]):
                    break
        elif k == "block":
            made = []
            for v in s.a[0]:
                self.fr[v.name] = self.new(v.size or 1)
                made.append(v.name)
            try:
                self.block(s.a[1])
            finally:
                for name in made:
                    self.mem.pop(self.fr.pop(name, None), None)
        elif k in ("for", "while", "do"):
            ctr, n, form, cond, body = s.a
            L = (self.obj(ctr, "l:" + ctr), 0)
            if k == "for":
                self.put(L, self.bound(n) if form == 2 else 0)
                while True:
                    self.tick()
                    c = self.get(L)
                    if not (c != 0 if form == 2 else c != self.bound(n) if form == 1 else c < self.bound(n)):
                        break
                    if not self.loop_body(body):
                        break
                    self.put(L, (self.get(L) + (-1 if form == 2 else 1)) & MASK)
            else:
                self.put(L, 0)
                first = True
                while True:
                    self.tick()
                    if k == "while" or not first:
                        if not (self.get(L) < self.bound(n) and (cond is None or self.ev(cond))):
                            break
                    first = False
                    self.put(L, self.get(L) + 1)
                    if not self.loop_body(body):
                        break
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
    """Worst-case software stack bytes below main, as the compiler pushes:
    the left operand of a two-operand operator while the right one is
    worked out, the address of a target (and its value for a compound
    assignment), the base of a subscript, and the arguments of a call one
    by one, then the callee's locals (arrays whole, every block's counted)
    and its own pushes; a recursive function as deep as its first argument
    may go. One byte more per call as a margin."""
    memo = {}

    def fworst(f, d):
        key = (f.name, d)
        if key in memo:
            return memo[key]
        memo[key] = 0
        frame = sum(v.size or 1 for v in f.locals if not v.static)
        worst = 0
        for s in walk_stmts(f.body):
            for e in stmt_exprs(s):
                worst = max(worst, need(e, f, d))
        memo[key] = frame + worst
        return memo[key]

    def need(e, f, d):
        k = e.k
        if k in ("const", "var", "arr", "sizeof"):
            return 0
        if k == "call":
            g = P.func(e.a[0])
            if g is f and f.rec is not None:
                t = len(g.params) + fworst(g, d - 1) + 1 if d > 0 else 0
            else:
                t = len(g.params) + fworst(g, g.rec or 0) + 1
            for i, x in enumerate(e.a[1]):
                t = max(t, i + need(x, f, d))
            return t
        if k == "assign":
            return max(need(e.a[1], f, d), (1 if e.a[0] == "=" else 2) + need(e.a[2], f, d))
        if k == "incdec":
            return max(need(e.a[2], f, d), 1)
        if k == "addr":
            return need(e.a[0], f, d)
        subs = [x for x in e.a if isinstance(x, Node)]
        t = 0
        for i, x in enumerate(subs):
            t = max(t, min(i, 1) + need(x, f, d))
        return t

    return fworst(P.func("main"), 0)


def global_bytes(P):
    return sum(g.size or 1 for g in P.globals) + sum(
        v.size or 1 for f in P.funcs for v in f.locals if v.static)


def run_time_bytes(P):
    """RAM the run-time takes for a handler (W and STATUS) and, in the
    checked build of a recursive program, the call-depth count."""
    return 2 * any(f.role == "isr" for f in P.funcs) + any(f.rec is not None for f in P.funcs)


def fits_lines(text):
    return all(len(l) < 140 for l in text.split("\n"))


def generate(seed):
    """A defined program for the seed: (program, main's result, globals)."""
    for attempt in range(300):
        g = Gen(seed * 1000 + attempt)
        P = g.program()
        if global_bytes(P) + stack_need(P) + run_time_bytes(P) > RAM_FOR_DATA - MIN_STACK - 6:
            continue
        if not fits_lines(print_program(P)) or words(P) > WORDS_LIMIT:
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
    if global_bytes(P) + stack_need(P) + run_time_bytes(P) > RAM_FOR_DATA - MIN_STACK:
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


# Program words at -O0 in the checked build, the most a configuration takes:
# a fixed part, and for each node and statement its share, fitted on
# generated programs (within about 30 words of what zarvo-as counts).
WORDS_FIXED = 135
WORDS = {"const": 3.8, "var": 3.8, "arr": 3.8, "sizeof": 3.8, "index": 5, "deref": 2, "addr": 1,
         "+": 2, "-": 2, "&": 2, "|": 2, "^": 2, "*": 1, "/": 2, "%": 2, "<<": 2.5, ">>": 2.5,
         "&&": 2, "||": 2, "=": 2.75, "compound": 4.8, "incdec": 4.4, "un": 2.2, "cond": 1.4,
         "comma": 1.4, "call": 4, "if": 1.2, "for": 40, "while": 40, "do": 40, "gwhile": 40,
         "switch": 13, "asm": 2.7}
WORDS_LIMIT = 940          # 1024 less three times the estimate's spread


def words(P):
    """The estimate of P's program words (see WORDS)."""
    t = WORDS_FIXED
    for f in P.funcs:
        t += 12.7 + (62 if f.role == "isr" else 0) + (31 if f.rec is not None else 0)
        for n in nodes_of(f.body):
            k = n.k
            if k in ("bin", "assign"):
                k = n.a[0] if k == "bin" or n.a[0] == "=" else "compound"
            t += WORDS.get(k, 0)
    if any(n.k == "bin" and n.a[0] in ("/", "%") for f in P.funcs for n in nodes_of(f.body)):
        t += 3
    return t


def size_of(P):
    """Tree nodes in the program: a rough measure of its code size."""
    def count(x):
        if isinstance(x, Node):
            return 1 + sum(count(y) for y in x.a)
        if isinstance(x, (list, tuple)):
            return sum(count(y) for y in x)
        return 0
    return sum(count(f.body) + 3 for f in P.funcs)


# ---------------------------------------------------------------- coverage

def nodes_of(x):
    if isinstance(x, Node):
        yield x
        for y in x.a:
            yield from nodes_of(y)
    elif isinstance(x, (list, tuple)):
        for y in x:
            yield from nodes_of(y)


def local_key(key):
    return key[:2] in ("l:", "s:")


def features(P):
    """The constructs a program holds, by name: what the self-test's
    coverage table counts over many seeds."""
    out = set()
    add = out.add
    funcs = {f.name: f for f in P.funcs}
    callees = {f.name: set() for f in P.funcs}
    has_locals = {f.name: any(not v.static for v in f.locals) or bool(f.params) for f in P.funcs}
    if any(g.size for g in P.globals):
        add("global array")
    if any(g.ptr for g in P.globals):
        add("global pointer")
    if any(g.static for g in P.globals):
        add("static global")
    if P.regs:
        add("register as a variable")
    for f in P.funcs:
        if f.role in TEMPLATES:
            add("routine: " + f.role)
        if f.rec is not None:
            add("recursion")
            if any(v.size and not v.static for v in f.locals):
                add("recursion with a local array")
            if any(p.region for p in f.params):
                add("recursion with a pointer argument")
        if f.role == "isr":
            add("interrupt handler")
        for v in f.locals:
            if v.size and v.name.startswith("b"):
                add("block array")
            elif v.size and v.static:
                add("static local array")
            elif v.size:
                add("local %s array" % v.ctype)
            elif v.static:
                add("static local")
            elif v.name.startswith("b"):
                add("block local")
            if v.auto:
                add("auto local")
            if v.name.startswith("i") and v.ctype == "char":
                add("register local")
            if v.ptr and v.ptr.startswith("r:"):
                add("address of a register")
        calls = []
        for s in walk_stmts(f.body):
            if s.k in ("for", "while", "do", "switch", "break", "continue", "asm"):
                add({"asm": "#asm"}.get(s.k, s.k))
            if s.k in ("for", "while", "do") and isinstance(s.a[1], Node):
                add("loop to a run-time bound")
            if s.k == "expr":
                top = s.a[0].a[2] if s.a[0].k == "assign" else s.a[0]
                if top.k == "call":
                    calls.append(top.a[0])
            for e in stmt_exprs(s):
                for n in nodes_of(e):
                    feature_of(n, funcs, add)
                    if n.k == "call":
                        callees[f.name].add(n.a[0])
        sequence = [c for c in calls if has_locals[c]]
        if len(set(sequence)) >= 2:
            add("calls of functions with locals one after another")
    def chain(name, depth):
        return depth <= 0 or any(has_locals[c] and chain(c, depth - 1) for c in callees[name] if c != name)
    if any(has_locals[f.name] and chain(f.name, 2) for f in P.funcs):
        add("chain of three functions with locals")
    if "isr" in funcs:
        def reach(name, seen):
            if name not in seen:
                seen.add(name)
                for c in callees[name]:
                    reach(c, seen)
            return seen
        if (reach("isr", set()) - {"isr"}) & reach("main", set()):
            add("function called from both sides")
    return out


def feature_of(n, funcs, add):
    k = n.k
    if k == "sizeof":
        add("sizeof")
    elif k == "cond":
        add("?:")
    elif k == "comma":
        add("comma")
    elif k == "incdec":
        add("++/--")
        if isptr(n.ty) and n.ty[1][:2] != "g:":
            add("local pointer ++/--")
    elif k == "assign":
        if n.a[0] != "=":
            add("compound assignment")
        lv, rhs = n.a[1], n.a[2]
        if isptr(n.ty) and n.ty[1][:2] != "g:" and n.a[0] in ("+=", "-="):
            add("local pointer += / -=")
        if lv.k in ("index", "deref") and lvkey(lv).startswith("a:"):
            add("write through a pointer argument")
        if isptr(n.ty) and lv.k == "var" and n.a[0] == "=" and local_key(rhs.ty[1]):
            if rhs.k == "arr":
                add("pointer to a local array")
            elif rhs.k == "addr" and rhs.a[0].k == "index":
                add("pointer to a local element")
            elif rhs.k == "addr":
                add("pointer to a local scalar")
    elif k == "bin":
        op, a, b = n.a
        if op in ("&&", "||"):
            add(op)
        if isptr(a.ty) and isptr(b.ty) and a.ty[1][:2] != "g:":
            add("pointer difference in a local object" if op == "-" else
                "pointer comparison in a local object")
        elif isptr(n.ty) and n.ty[1][:2] != "g:":
            add("local pointer + k / - k")
        if a.k == "call" or b.k == "call":
            add("call in an expression")
    elif k in ("index", "deref"):
        key = lvkey(n)
        if key.startswith("a:"):
            add("read through a pointer argument")
        if k == "index" and (local_key(key) or key.startswith("a:")):
            i = n.a[1]
            if i.k == "var" and i.a[0].startswith("i"):
                add("local array indexed by a loop counter")
            elif i.k == "var" and i.a[0].startswith("a") or i.k == "bin" and i.a[1].k == "var" \
                    and i.a[1].a[0].startswith("a") and i.a[2].k == "const":
                add("local array indexed by an argument")
            elif i.k == "bin" and i.a[0] in ("&", "%"):
                add("local array indexed by an expression kept in range")
    elif k == "call":
        f = funcs[n.a[0]]
        if any(x.k == "call" for a in n.a[1] for x in nodes_of(a)):
            add("call in an argument")
        for p, a in zip(f.params, n.a[1]):
            if p.region is not None:
                add("caller's local passed as an argument" if a.ty[1].startswith("l:")
                    else "pointer argument passed further down")


if __name__ == "__main__":
    import sys
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    P, res, G = generate(seed)
    print(print_program(P))
    print("/* result", res, G, "*/")
