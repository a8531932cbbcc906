/* Recursion: fact(6) runs six levels below main, the limit.
   720 is 208 as a byte.
   expect: f = 120
   expect: g = 208
   expect: s = 15 */
char f, g, s;

fact(n)
char n;
{
	if (n < 2)
		return 1;
	return n * fact(n - 1);
}

sum(n)
char n;
{
	if (n == 0)
		return 0;
	return n + sum(n - 1);
}

main()
{
	f = fact(5);
	g = fact(6);
	s = sum(5);
}
