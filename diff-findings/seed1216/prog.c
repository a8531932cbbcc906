/* seed 1216 */
int *g5;
int g1;
int g0[8];
char g3;
char g2;
int *g4;

f1(a0)
int a0;
{
	int i0;
	for (i0 = 0; i0 != 3; ++i0)
		a0 = g0[*(g4 + 0) != *g4 & 7];
	g3 >>= g1;
	g5 = g4;
	return g2;
}

f2(a0)
int a0;
{
	int l0;
	l0 = (*g4 &= *(g0 + 0)) > ~sizeof(g1);
	a0 = a0;
	f1(l0 && *(g4 + 0));
	/* f1 has just copied g4 into g5, so this is 0 and the && in main's return gives 0. */
	return g5 < g4;
}

main()
{
	int l0;
	char l1;
	l0 = -g2--;
	l1 = ~~g2;
	g5 = g0;
	g4 = g5;
	{
		/* <= binds before ^ and g5 equals g0, so 128 ^ 1 stores 129. */
		g0[1] = 128 ^ g0 <= g5, g3--;
	}
	*g4 = (*g5 ? 2 : 254) + (l0 < 7);
	g0[(128 && g0[g0[7] % 8]) % 8] = (*g5 ? 8 : l0) ? *g4 && 254 : (g3 ? 255 : g1);
	f2(g1 != g0[(8 && g3) & 7]);
	return f2(0177 * l1) && sizeof(g1);
}
