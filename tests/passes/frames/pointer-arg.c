/* A pointer to a caller's local array passed to a callee, which writes
   through it: the callee's frame must not overlay the array. */
char g;
set(p, v)
char *p;
char v;
{
	char t;
	t = v + 1;
	p[1] = t;
}
main()
{
	char a[2];
	set(a, 4);
	g = a[1];
}
