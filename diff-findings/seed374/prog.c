/* seed 374 */
char g3;
char g2;
char g0[5];
int g1[5];

f1(a0, a1)
char a0;
char *a1;
{
	int l0;
	l0 = ++g3 != g2;
	/* The comparison uses the old *a1; main passes g0, so g0[0] drops by one. */
	l0 &= (g3 && 1) <= (*a1)--;
	return (l0 && g2) > (g2 ? a0 : g3);
}

main()
{
	int i0;
	for (i0 = 4; i0; i0--)
	{
		if (g3 % g3)
			continue;
		*(g0 + g2 / 128 % 5) = g0[(&g0[3] >= g0) % 5];
	}
	g1[4] = 254 == ++g0[g3 / g2 % 5];
	/* g3 is stored before g2 is computed from its lowest bit. */
	g3 = g0[!g0[(g0[0] ? g3 : sizeof(g2)) % 5] % 5], g2 = (*(g0 + 1) || 154) & (g3 ^ 0);
	f1(-g2, g0);
	return g2 / 127 - g1[g2 % 5];
}
