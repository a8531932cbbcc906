/* Labels 8 and default sit inside a nested block, so the switch jumps into it. */
char g;
main()
{
	switch (g) {
		int e;
	case 7:
		{
			int f;
	case 8:
			f = e;
	default:
			g = 1;
		}
	case 9:
		g = 2;
	}
}
