/* Opens blocks with and without locals, under an if and standing alone. */
char g;
main()
{
	if (g) {
		int a;
	}
	{
		g = 1;
	}
	{
		int b;
	}
}
