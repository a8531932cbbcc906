/* seed 188 */
int g6;
int g3;
int g2[3];
int g4;
char g1[3];
int g0[2];
int g5;
char g8;
char g7;

f1(a0, a1)
int *a0;
int a1;
{
	register char i0;
	for (i0 = 4; i0; i0--)
		a0 <= a0;
	/* < binds before &, so the result is the low bit of *a0, or 0 once g3 reaches 254. */
	return *(a0 + 0) & g3 < 254;
}

f2(a0)
char a0;
{
	int l0;
	l0 = (255 ? g8 : *(g0 + (3 ? 128 : 0) % 2)) << (0 ? g2[1] : g3);
	g6 ^= g5 ? *(g2 + (g5 - g8) % 3) >> 8 : (a0 ? 0xFE : g8);
	if (g5)
	{
		g1[g5 * g1[g8 % 3] % 3]++;
	}
	else
		f1(g0, !a0);
	/* This equals g6 - 2: for g6 = 5, ~(-4) is 3. */
	return ~(1 - g6);
}

main()
{
	int i0;
	int i1;
	g1[2] = 127;
	f2(f2(f1(g0, g5 >= 7))) | 128;
	/* None of the functions stores to g0, so g0[0] keeps its startup 0 and this block is skipped. */
	if (*(g0 + 0))
	{
		i0 = 0;
		while (i0 < 2) {
			i0++;
			i1 = 0;
			while (i1 < 3 && g6 % g5 / (0177 ? g1[i0] : *(g0 + (&g1[1] == &g1[0]) % 2))) {
				i1++;
				g4 = 0200 / 21 ? f2(f1(g0, g1 > g1)) : g8 ^ 9;
			}
			if ((g2[2] >> g1[~g1[i0] % 3]) * (g2[2] && g2[i0]))
				break;
		}
	}
	return ~g5 && 2;
}
