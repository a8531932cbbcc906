/* Local declarators with a repeated name, absent names and a negative size, followed by statements
   using them. */
main()
{
	int x, x;
	int *, z;
	int w, *;
	char q[-2];
	x = z;
	w = q[1];
}
