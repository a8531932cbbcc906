/* seed 1235 */
int g4;
char g0[3];
int g5;
char g6;
int g7;
int g2[3];
int g1[1];
char g3;

f1(a0)
char a0;
{
	if (-g7 | g3 * g6)
		return !g3 != g4;
	252 + ((a0 ? '\t' : g6) + (g7 >= 0177));
	/* g0 >= g0 is 1, so this path returns 1 whatever g1[0] holds. */
	return g0 >= g0 | !g1[0];
}

f2(a0, a1)
char *a0;
char a1;
{
	char l0;
	char *l1;
	register char i0;
	l0 = 255;
	l1 = &g0[2];
	if (f1(~g3))
		if (g2[1])
		{
			for (i0 = 1; i0; i0--)
				if (~f1(1))
					continue;
		}
		else
			g2[(g7 != 0x9) % 3]--;
	/* && binds before ?:, so the condition is 0 and a1 is returned without evaluating the
	   remainder. */
	return g1[0] && 0 ? g6 % g4 : a1;
}

f3(a0)
int a0;
{
	int *l0;
	l0 = &g5;
	g5--;
	g1[0] /= g6 >= g3 < sizeof(g5) - g3;
	g4 = --g3;
	++g7;
	return 0 >> 128 || a0 >= g3;
}

main()
{
	char l0;
	register char i0;
	int i1;
	l0 = ~2;
	if (f1(*(g1 + (&g1[0] != g1) % 1)))
	{
		i0 = 0;
		do {
			++i0;
			i1 = 0;
			do {
				++i1;
				g3 %= g6 = &g2[2] >= g2;
				/* This jumps to the loop test, past the if below. i1 is already 1, so i1 < 1 fails
				   and && leaves g0[1] undecremented. */
				continue;
				if ((5 <= i1) >> (g7 || g7))
					break;
			} while (i1 < 1 && (0xFE && --*(g0 + 1)));
			if ((g2[(g5 ? g2[f3(g4 || g2[0]) % 3] : g4) % 3] != 184) * (127 >> g6))
				break;
		} while (i0 < 5);
	}
	f2(g0, g7 == g3);
	return g4++;
}
