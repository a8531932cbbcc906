/* The difference of two pointers into a local array, and a pointer
   stepped down from element 1 onto element 0. */
char g, h;
main()
{
	char a[2];
	char *p, *q;
	p = &a[1];
	q = &a[0];
	g = p - q;
	p = p - 1;
	*p = 7;
	h = a[0];
}
