/* Stores bitwise and comparison results in a char, with char, int and pointer operands. */
char a, b, c;
int i, j;
char *p;
int *q, *r;
main()
{
	a = b | c;
	a = b ^ c;
	a = b & c;
	/* A comparison yields 1 or 0, so a holds a truth value from here on. */
	a = b == c;
	a = b != c;
	a = i < j;
	a = p < b;
	a = q >= r;
}
