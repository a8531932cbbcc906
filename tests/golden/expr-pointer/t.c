/* Adds, subtracts and compares pointers and array addresses, integers on either side. */
int *p, *q;
char *s;
int n;
int a[4];
main()
{
	n = 1 + p;
	n = p - q;
	n = p + 1;
	n = s + 1;
	n = (1 + p) < n;
	n = &a[n] < 5;
	n = a < n;
	n = *&a[1];
}
