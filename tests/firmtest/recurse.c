/* Recurse: a function that calls itself for ever. The checked build
   stops it with a fault when it is entered at the eighth level of the
   hardware stack, a few hundred cycles after the start. */
char depth;

down(n)
char n;
{
	depth++;
	return down(n + 1);
}

main()
{
	return down(0);
}
