/* Local statics keep their values between calls and start at 0.
   expect: r1 = 3
   expect: r2 = 30
   expect: r3 = 39 */
char r1, r2, r3;

counter()
{
	static char n;
	n++;
	return n;
}

acc(v)
char v;
{
	static char total;
	total += v;
	return total;
}

main()
{
	counter();
	counter();
	r1 = counter();
	acc(10);
	r2 = acc(20);
	r3 = counter() + acc(5);
}
