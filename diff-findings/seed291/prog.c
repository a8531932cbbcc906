/* seed 291 */
int g2;
char g1[1];
char g5;
int *g8;
int g3;
char g4;
int *g7;
char g6;
int g0[4];

f1(a0)
int a0;
{
	char l0;
	l0 = g4;
	if (((g1[0] ? g2 : a0) ^ *g7) % (g3 - 0 >> (255 > g3)))
	{
		g4 = 1;
	}
	else
		;
	return *g7 << g2 ? *g8 > *g7 : g3;
}

main()
{
	int *l0;
	register char i0;
	l0 = g0;
	/* f1 reads *g7 and may read *g8, so both pointers are set before the first call; g7 - g8 is
	   then 0 - 3 = -3. */
	g8 = &g0[3];
	g7 = l0;
	i0 = 0;
	do {
		++i0;
		if (!(g3 - g1[0]))
			break;
	} while (i0 < 4);
	if (-((g1[0] & g6) < !0x4e))
		for (i0 = 0; i0 < 5; i0++)
			if (i0)
				break;
	if ((g6 ? 0200 : 0376) == f1(1))
		return (g6 = g4 ? (g5 &= sizeof(g3) + g6 || g3) : g1[f1(1 <= *(g7 + 0)) & 0] * '\t') >= g7 - g8;
	i0 = 0;
	do {
		++i0;
		if ((f1(i0 <= *(l0 + 0)) ? 1 || i0 : g7[0] << i0) ? (*(g0 + i0) || *g8) % 2 : *(g0 + i0) == 8 * g4)
			if ((g5 = 8 != 0x9 ? &g0[3] == l0 : g2 || g0[127 & 3]) != ((g0[i0] || 0) == g7 <= &g0[2]))
				l0 = g0;
		/* g1 decays to &g1[0], so the right side is 1 and the loop ends early when *g7 is 2 or 3. */
		if ((*g7 ^ 2) <= (g1 <= &g1[0]))
			break;
	} while (i0 < 3);
	return 0xff;
}
