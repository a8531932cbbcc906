/* A recursive callee keeps the software stack: main's argument for it is
   pushed and released as before, main's own local k has its compiled
   frame. */
char r;
down(n)
char n;
{
	if (n)
		return down(n - 1);
	return 7;
}
main()
{
	char k;
	k = 2;
	r = down(k) + k;
}
