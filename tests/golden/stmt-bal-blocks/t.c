/* Nests blocks with their own locals; an inner b hides the global one. */
char b;
main()
{
	int a;
	{
		int b;
		b = 1;
	}
	b = 2;
	{
		char b;
		{
		}
		b = 3;
	}
	if (a) {
		int c;
		c = 4;
	} else {
		int c, e;
		c = 5;
	}
	{
		static int s;
		s = 6;
	}
}
