/* seed 912 */
int g8;
int g4;
char g7;
char g1[3];
char g3;
char g0[1];
char g6;
int g2[4];
char g5;

f1(a0, a1)
int *a0;
char *a1;
{
	int i0;
	i0 = 0;
	while (i0 < 5) {
		i0++;
		/* g4 rises on each pass even when g7 is not 7; the break needs g7 == 7 and a nonzero old
		   g4. */
		if (g4++ * (g7 == 7))
			break;
	}
	*(g1 + 1) = g3 <= -g0[g4 <= g7 & 0];
	return 7 < *a0 | g2 <= g2;
}

f2()
{
	int l0;
	l0 = 8 % (g2[2] ? 2 : g1[g7 % 3]);
	;
	return g6 = l0 > g1[0] != l0 >> g8;
}

f3(a0)
int a0;
{
	static char l0;
	g2 <= g2;
	return g1 - g1;
}

main()
{
	char l0;
	register char i0;
	int i1;
	l0 = ~128;
	for (i0 = 0; i0 < 1; i0++)
	{
		*(g0 + f2() % 1) = &g0[0] != g0;
		continue;
		for (i1 = 3; i1; i1--)
			g1[(i0 && 9) % 3] = g6 ^= 8 ^ 2 / 254;
	}
	--g0[0x9 / g7 % 1];
	/* g2 >= g2 stores 1 in g2[3]; f3 then returns g1 - g1, which is 0, so the block is skipped. */
	if (g2[3] = g2 >= g2, f3(010 ? 2 : *(g0 + 0)))
	{
		i0 = 0;
		while (i0 < 4 && g1 >= &g1[1]) {
			i0++;
			if (sizeof(g5))
				continue;
			++g6;
		}
	}
	f1(&g4, *(g2 + 1) ? &g6 : &g6);
	return (g8 || g6) + (g1[(g8 - g1[8 * g4 % 3]) % 3] << l0);
}
