/* Steps globals, locals and a pointer, and stores through and takes addresses. */
char g, v;
char *p;
main()
{
	char x;
	g++;
	++g;
	x++;
	++x;
	g--;
	--x;
	*p = v;
	v = *p++;
	p = &g;
	p = &x;
	v = -g++;
}
