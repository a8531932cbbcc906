/* Places jumps and case labels inside and outside loops and switches, some of them nested. */
char g, x;
f() x = 1;
main()
{
	break;
	continue;
	case 1: g = 1;
	default: g = 2;
	switch (g) {
	case :
		g = 3;
	case 4
		g = 4;
	default
		g = 5;
	}
	switch (g) {
	case 6:
		continue;
	}
	switch (g) {
	case 7:
		while (g) {
		case 8:
		default:
			g = 6;
		}
	}
	{ x = 1; int y; }
	do g = 7; g = 8;
}
