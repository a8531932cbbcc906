/* seed 1232 */
int g5;
int g0[4];
char g2;
char g3;
char g4;
char g1;

f1()
{
	g5 *= *(g0 + 3) / g0[g4-- % 4] >> '\t' - g0[g2 / *(g0 + 1) & 3];
	/* g0 >= g0 adds 1 to g0[1] if g0[0] is 0, else to g0[0]. The pointer test on the right is 0. */
	return (g0[!g0[0] & 3] += g0 >= g0) > (g0 > &g0[2]);
}

f2(a0)
int a0;
{
	g3++;
	return (g2 = g5 >= g2 != g5) >> (*(g0 + 0) <= g0[g0[2] & 3]);
}

f3(a0, a1, a2)
int a0;
int a1;
int a2;
{
	int l0;
	l0 = a2 * g0[g0[(&g0[3] != &g0[3]) % 4] < g3 & 3] && g4;
	if (g0[0])
		if ((g0[f2(g0[3 <= a2 & 3]) & 3] = g0[3]) << ++g1)
			g1 = a2;
	/* 0376 | g1 is nonzero, so l0 is returned and the g0 arm is never read. */
	return 0376 | g1 ? l0 : *(g0 + (a0 << g0[(*(g0 + (!a1 & 3)) + a2) % 4]) % 4);
}

main()
{
	register char i0;
	for (i0 = 0; i0 != 3; ++i0)
	{
		if (g5 - i0 + (0 > i0) ^ (g4 >> *(g0 + 0)) % (g0 - g0))
		{
			g5--;
		}
		else
			++g1;
		f2(g0[3] ? i0 : i0);
		f1();
	}
	/* 3 ^ 8 is 11 and 11 % 4 is 3, so a0 is g0[3]. */
	f3(g0[(3 ^ 010) % 4], 254 >> g5, f2(170 > 2));
	return f3(&g0[0] < g0, 8 ? 9 : g5, 254 - 255);
}
