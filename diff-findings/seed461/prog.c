/* seed 461 */
int *g5;
int g1[4];
int g0[8];
int g2[2];
int *g6;
int g3;
char g4;

f1(a0, a1)
char a0;
char a1;
{
	int l0;
	int l1;
	/* Each call raises *g5 and lowers g6[1]; with main's pointers these are g0[2] and g2[1]. */
	l0 = ++g5[0] >> (3 != g4);
	l1 = (7 == a1) - l0;
	(*(g6 + 1))--;
	return (l1 ? 3 : g1[(g3 >> 128) % 4]) * ~g4;
}

f2(a0)
int *a0;
{
	int i0;
	/* These two calls and the one after the loop make three, so g0[2] gains 3 and g2[1] loses 3. */
	for (i0 = 0; i0 != 2; ++i0)
		f1(0 ? i0 : 255, '\t' ? 7 : g4);
	f1(*(g2 + (g3 && g4) % 2) >> g3, *g5 ? '\t' : 1);
	return &g2[0] > &g2[1];
}

f3(a0, a1, a2)
int a0;
char a1;
int *a2;
{
	int l0;
	register char i0;
	/* a1 takes a0 unless 7 + a0 is 0, that is, a0 = -7. */
	l0 = (g2[1] ? a0 : 0) ^ (a1 = 7 + a0 ? a0 : ~1);
	i0 = 0;
	while (i0 < 3) {
		i0++;
		g4 = g3 > g2[0] ? 9 << g4 : ~7;
	}
	return ~(254 | a1);
}

main()
{
	char l0;
	register char i0;
	int i1;
	l0 = 3;
	g5 = &g0[2];
	g6 = g2;
	i0 = 0;
	do {
		++i0;
		for (i1 = 1; i1; i1--)
		{
			f1(g3 << g1[(l0 /= g4) & 3], 127);
		}
	} while (i0 < 5 && f1(i0 << g0[~g0[i0] & 7], l0--));
	i0 = 0;
	while (i0 < 2) {
		i0++;
		--g1[0];
		l0 = f1(g2[(i0 <= i0) % 2]++, 1 << 254) && g4;
	}
	f2(g5);
	f3(g4 << g2[9 >= 0376 & 1], *g5 != g3, &g2[1]);
	return 8 > 128 ? *(g1 + 2) : (g4 ? l0 : g4);
}
