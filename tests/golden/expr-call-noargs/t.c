/* Calls functions with and without arguments, through a char pointer, and nested. */
char a, b;
char *fp;
f(x, y) char x, y; { }
main()
{
	f(a, b);
	g();
	h(a + 1);
	fp(a);
	b = f(a, g(b));
}
