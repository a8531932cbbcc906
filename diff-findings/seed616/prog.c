/* seed 616 */
char g1[2];
char g7;
int g6;
int g5;
int g3;
char *g8;
int g2[2];
char g0[8];
char g4;

f1(a0, a1)
char a0;
char *a1;
{
	int l0;
	l0 = (g1[0] ? g5 : g5) / (8 + g7);
	g2 >= g2 > ~(255 / *g8);
	/* The comma puts both assignments under the if, so g7 drops only when g1[0] is nonzero. */
	if (g1[0])
		g1[254 != *a1 & 1] = -(g5 - 1), a0 = --g7;
	return 255;
}

f2()
{
	static int l0;
	g0[1] -= -(g7 <= 128);
	g3 = g4 < (g4 <= l0);
	return !*(g0 + 8 * 2 % 8) << 214 * 8;
}

f3(a0)
char a0;
{
	int l0;
	l0 = g0[(3 < g0[1]) % 8] - 0376 < (g7 == g5);
	g2[1] = g0[(g7 && g0[!a0 % 8]) & 7];
	l0 = g7;
	return g4 ? *g8-- ^ g4 : (254 ? sizeof(g5) : g5);
}

main()
{
	int l0;
	/* The inner comparison gives 0 or 1, never 2, so l0 is 0 and f1 later receives 1. */
	l0 = 2 == (0x9 == g4);
	/* f3 and f1 both read through g8, so it is set before them. */
	g8 = g0;
	g3;
	g1[0] = *(g8 + 1);
	g2[(7 && *g8) & 1] = 1 / 1 ? 0xFE * 255 : (3 ? g0[!g4 % 8] : 1);
	g4 = (&g0[7] < g8) % g5;
	if (g1 >= g1)
		if (-f3(g3 || g0[(l0 ? g3 : g6) % 8]))
			g8 = g8;
	f1(!l0, g1);
	f2();
	return g1 != g1;
}
