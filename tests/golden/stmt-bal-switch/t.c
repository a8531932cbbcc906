/* Leaves switches that declare locals by break, fall-through and an outer loop's continue. */
char g;
main()
{
	switch (g) {
		int a;
	case 1:
		a = 2;
		break;
	case 2:
		{
			int b;
			if (g) break;
		}
	default:
		a = 3;
	}
	switch (g) {
		char c;
		char d;
	case 5:
		c = 1;
	}
	while (g)
		switch (g) {
			int e;
		case 1:
			continue;
		}
}
