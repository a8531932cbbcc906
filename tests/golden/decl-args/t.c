/* Old-style functions that take their parameter types from declarations between header and body. */
f(a, b, c)
int a;
char *b;
int c;
{
	a = c;
	*b = 0;
}
/* The header sets the argument order; the declarations may name b first. */
g(a, b) int b, a; { a = b; }
h(s) char s[12]; { s[1] = 0; }
/* With no type given, x is an int. */
k(x) register x; { x = 1; }
m(a,) int a; { a = 2; }
n(p, q) register char p; register int q; { p = q; }
