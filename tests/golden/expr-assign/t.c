/* Runs through the assignment operators on chars, an int and a pointer, then ones with other left
   sides. */
char a, b, c;
int i;
int *p;
main()
{
	char x;
	/* Groups from the right: b takes c first, then a takes b. */
	a = b = c;
	x += 1;
	a -= b;
	a *= b;
	a /= b;
	a %= b;
	a >>= b;
	a <<= b;
	a &= b;
	a ^= b;
	a |= b;
	i += p;
	/* Assignment binds tighter than the comma, so a gets b and c's value is dropped. */
	a = b, c;
	5 = a;
	a + b = c;
}
