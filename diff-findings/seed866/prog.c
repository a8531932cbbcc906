/* seed 866 */
int *g9;
int g3;
char g8;
char g1[1];
int g0[3];
int g2[1];
char g6;
int g5;
int g7;
char g4;

f1()
{
	int l0;
	char l1;
	l0 = (g5 ? g6 : g4) ^ !g2[8 & 0];
	l1 = (*g9 = (g1['\0'] ? g3 : g5) < -g7) || g5 ^ 255;
	g7 = *(g9 + 0) == g1[0] && g1 - g1;
	g1[--g9[0] & 0] <<= g4 - g4 ? 255 * l1 : (g0[0] ? g3 : g4);
	if (g8 - (g5 & 128 >= g7))
		g1[128 - g4 & 0] = 0 ^ g6 == 8;
	return g0[(g7 | g3) % 3];
}

main()
{
	int *l0;
	register char i0;
	l0 = g4 ? g0 : g0;
	/* f1 writes and decrements through g9, so it must point at g2 before the loop calls f1. */
	g9 = g2;
	g1[0] -= --g6;
	if (*l0)
	{
		for (i0 = 4; i0; i0--)
			switch (!(g7 - g7)) {
			/* g7 - g7 is 0, so the switch value is 1 and lands here; with no break, f1 runs twice
			   per pass. */
			case 1:
				l0[0] -= g5 >= 0xff >= f1();
			case 6:
				f1();
				*(g1 + 0) >>= -(g2[g5 * 0 % 1] & 1);
				break;
			case 0:
				g4 -= g2[0];
			default:
				l0 = i0 >= *l0 ? &g0[1] : g0;
				break;
			}
	}
	else
		*(g1 + (3 >= g4 & 0)) = g0[(g1 >= g1) % 3] % g8 ? -g0[1] : 12;
	return (116 >> g5) * (0 - 0);
}
