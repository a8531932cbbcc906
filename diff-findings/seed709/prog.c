/* seed 709 */
int g5;
char g0[4];
int *g7;
char *g8;
int g1[2];
int g4;
char g3;
char g6;
char g2;

f1(a0)
char a0;
{
	char l0;
	register char i0;
	l0 = g2;
	g7 = g7;
	for (i0 = 0; i0 < 3; i0++)
		g7 = g7;
	return *(g0 + 3);
}

f2(a0, a1, a2)
int a0;
int a1;
int *a2;
{
	int l0;
	l0 = a1 ^ 011 >> g4;
	g0[a0 % 4] = g0[3] % 254 - 0;
	return 2;
}

f3(a0)
int a0;
{
	--g5;
	g4 /= -(sizeof(g4) / 3);
	return *(g0 + (1 & 3)) / 8 % g4;
}

main()
{
	int l0;
	char *l1;
	/* g4 takes g2 first, so l0 is g5 when g2 is nonzero and 0 otherwise. */
	l0 = (g4 = g2) ? g5 : g4;
	l1 = &g3;
	g7 = g1;
	g8 = g6 != g3 ? g0 : g8;
	g0[0] /= g1[1];
	g1[0] = g1[1];
	f1(0xFE / 7);
	/* The calls run from the inside out, f1, f2, then f3, each result feeding the next. */
	switch (f3(f2(7 / g6, f1(126 ? g4 : 0), &g1[0])) >> g3) {
	case 0:
		if (g4 ? 7 - g1[1] << (254 != g3) : g6)
			f1(g5);
		break;
	case 4:
	case 6:
		if (l0 * g3 ? g6 < 1 : g3)
			break;
		break;
	case 5:
		break;
	}
	/* f2 returns 2 and at most 1 is subtracted, so the test holds and main returns 2. */
	if (f2(!3, l0, g0[(255 - 1) % 4] ? g7 : g7) - (g5 && g5))
		return f2(&g0[1] > &g0[0], g6 % 7, g7);
	return g0[~g0[(g6 *= g5 * g3 != 2 >= g6) & 3] & 3];
}
