/* seed 297 */
int g1[8];
int g6;
int g5;
int g4;
int g0[1];
int g2;
int g3;

f1(a0)
int *a0;
{
	int *l0;
	int i0;
	l0 = g6 > *(g0 + 0) ? &g2 : &g2;
	i0 = 0;
	/* The && 0 keeps the condition false, so control goes straight to the return. */
	while (i0 < 4 && 0) {
		i0++;
		if (g1[8 < g6 & 7]++)
			return *l0 > 7 >= g3 >> g3;
	}
	return 0200 << g3 <= g5;
}

main()
{
	int l0;
	register char i0;
	l0 = f1(g1) << 0;
	++g4;
	/* !2 is 0, so the mask is 0 and g4 ends as 0 despite the increment. */
	g4 *= !2 & &g1[7] != g1;
	{
		char b1;
		b1 = ~(g5 < g2);
		++g2;
		return g0[0] ? l0 >= g0[0] : g1[3 < 7 & 7]++;
	}
	for (i0 = 0; i0 < 3; i0++)
	{
		if (g3)
			f1(g1);
	}
	return f1(g5 ? g1 : g1);
}
