/* seed 1347 */
int g3;
int *g4;
int g0[8];
int g2;
char g1;

f1(a0)
int a0;
{
	register char i0;
	--g3;
	if (2)
	{
		i0 = 0;
		while (i0 < 2) {
			i0++;
			a0 = i0 >> g3 ^ 3 >> g3;
			/* i0 is 1 on the first pass, so || stops before the division and f1 returns 1, having
			   changed no global but g3. */
			return (i0 || g0[g3 / g2 % 8]) | i0 != g1;
			*g4 = g0 - g4 + (g2 << i0);
		}
	}
	else
		-(g0[-128 % 8] & g1) / ~(g0[6] ? 3 : g1), g4[1] >>= 2 & 7 == g2;
	return g2 <<= 7 < g1 > (g0 != g4);
}

main()
{
	int *l0;
	int l1;
	int i0;
	register char i1;
	l0 = &g2;
	l1 = g3;
	g4 = &g0[4];
	l1 = g3, *g4 = !105 > (*l0 & l1);
	l1 = 0;
	*(g4 + 0) %= (*l0 && *l0) - l1;
	*(g0 + 6) = g3;
	/* l0 points to g2, so g1 is computed from the old g2, which then goes up by one. */
	g1 = g3 % 7 - (*l0)++;
	for (i0 = 5; i0; i0--)
		for (i1 = 2; i1; i1--)
		{
			if ((~*g4 ? 2 : l1 == g3) | ((0 ? sizeof(g0) : g2) ? g3 - 127 : 2 ^ g2))
				f1(g4 - g4);
			g1 = g3 >> g1 >= -g1;
		}
	/* l1 was last set to 0, and the post-increment returns that 0. */
	return l1++;
}
