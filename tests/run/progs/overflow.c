/* The software stack runs into the data: the checked build stops at the
   fault trap instead of overwriting `big`.
   build: checked (the unchecked build has no such trap)
   expect: stop: fault (software stack ran into the data) */
char big[20];

deep(n)
char n;
{
	char pad[4];
	pad[0] = n;
	if (n)
		deep(n - 1);
	return 0;
}

main()
{
	deep(3);
}
