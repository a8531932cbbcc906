/* seed 583 */
char g2;
int g0[8];
int g1;
int g3;

f1(a0)
int *a0;
{
	char l0;
	l0 = 128 < (g2 <= g3);
	g3 = 2;
	--l0;
	/* With g1 = 0 the index is 127 & 7 = 7; the old element is compared before it drops. */
	return (g1 != g2) < g0[(g1 ? g2 : 127) & 7]--;
}

f2()
{
	!(211 << g3) <= 0x7F;
	return g0[1] ? &g0[7] < &g0[2] : 128 + g2;
}

main()
{
	int l0;
	register char i0;
	l0 = g0 == &g0[0];
	/* g0[5] is shifted first, by one place only when g1 is at least 3, then multiplied into g1. */
	g1 *= g0[5] >>= !(3 > g1);
	g0[g0[g3 != l0 & 7] >> 9 & 7] = g0[1] + g2;
	g0[(2 || *(g0 + 0376 / g2 % 8)) % 8] = f2();
	return f1(g0);
	f2();
	g0[0] <<= !1 ? 1 : 96 >> g0[2];
	g3 |= *(g0 + 2) && (8 ? 128 : l0);
	g0[(g3 ^ g1) & 7] = g0[2];
	if (!(l0 ^ f1(g0)))
	{
		for (i0 = 2; i0; i0--)
		{
			if (--g1)
				break;
		}
	}
	else
		f2();
	return 7 ^ 3 << 127;
}
