/* seed 924 */
int g4;
char g5;
int g3;
int g2;
char g6;
char g0[1];
char g1[2];

f1(a0)
char a0;
{
	char l0;
	l0 = ~g3 / (a0 != g2);
	/* The && gives 0 or 1, so its complement ends in 0xFF or 0xFE and matches none of the cases. */
	switch (~(g0[0] && 7)) {
	case 0xA:
		g0[0] = 128;
		7 > 1 > g0[0]++ ^ (g5 & a0) < 3 - g1[g2 << g2 & 1];
	case 5:
		break;
	case 2:
		g6--;
		(g3 | 3 ? (3 ? g0[(g1[-233 & 1] ? 9 : sizeof(g1)) & 0] : l0) : 7 % sizeof(g0)) ? (g6 = -2 | l0 < a0) : a0 << (g4 <= g5);
		break;
	}
	return -(&g1[1] == g1);
}

f2(a0)
char a0;
{
	int l0;
	int i0;
	l0 = ~(2 - g1[3 % 2]);
	/* The & 0 forces the condition to 0, so the loop below never runs. */
	if ((l0 ? g3 <= g2 : &g0[0] < g0) & 0)
	{
		i0 = 0;
		do {
			++i0;
			g0[0] |= g0[0] >> g0[(a0 < g0[0]) % 1];
			;
		} while (i0 < 4);
	}
	/* g1 and &g1[0] are the same address, so the comparison is 0 and f2 returns 0. */
	return 0307 & g1 < &g1[0];
}

f3(a0, a1, a2)
int a0;
int a1;
char *a2;
{
	int *l0;
	register char i0;
	l0 = &g3;
	for (i0 = 0; i0 != 1; ++i0)
		a1++;
	return f2(3 ? 254 : g1[(&g0[0] == g0) % 2]);
}

main()
{
	register char i0;
	if (g0['\0'])
	{
		g5--;
	}
	else
	{
		i0 = 0;
		while (i0 < 5) {
			i0++;
			g4 = f2(127 != g2);
			f1(f1(7 >> g0[(i0 | g6) & 0]));
			f3(g5 << sizeof(g1), g1[1], g1);
		}
	}
	g4++;
	return g0[0];
}
