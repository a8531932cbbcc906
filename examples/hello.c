/* Sums the bytes of a string and counts down a table. */
char total;
char table[4];

sum(s)
char *s;
{
	char n;
	n = 0;
	while (*s)
		n = n + *s++;
	return n;
}

main()
{
	int i;
	total = sum("Hi");
	for (i = 0; i < 4; i++)
		table[i] = 4 - i;
}
