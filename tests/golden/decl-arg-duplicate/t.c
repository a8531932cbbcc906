/* Old-style headers that declare one parameter twice, a in f and x in g. */
f(a, b)
int a, a;
/* Still part of f's header, so this b is the second parameter, not a global. */
char b;
{
	a = b;
}
g(x, y) int x, x; { }
