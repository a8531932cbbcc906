/* In h, thirteen while loops surround two nested switches; f mixes loops with a switch. */
char g;
f()
{
	switch (g) {
	case 1:
		do g = 1; g = 2;
	case 2:
		g = 3;
	}
	while (g) break;
}
h()
{
	while (g) while (g) while (g) while (g) while (g) while (g) while (g)
	while (g) while (g) while (g) while (g) while (g) while (g)
		switch (g) {
		case 1:
			switch (g) {
			case 2:
				g = 2;
			}
			break;
		}
}
