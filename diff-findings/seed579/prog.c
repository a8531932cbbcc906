/* seed 579 */
int g1;
int g2;
char *g5;
char g3;
char g4;
char g0[4];

f1(a0)
int a0;
{
	char l0;
	l0 = -'\t' * (g5 == &g0[2]);
	if (~~(7 != g0[3]))
	{
		/* 215 % 4 is 3, so this masks g0[3]. */
		g0[215 % 4] &= 255;
	}
	else
		switch (g5 - g0 ? g0[a0 <= 2 & 3] | l0 : !g2) {
		default:
			break;
		case 0x49:
			break;
		}
	127 <= g5[0] / 3 && (*g5 ? g5 >= &g0[1] : g0[2] != g0[7 % 4]);
	return *g5++;
}

f2(a0, a1, a2)
char *a0;
int a1;
char a2;
{
	int l0;
	static char l1;
	l0 = a1 > 0 >= 3 / 2;
	/* f1 advances g5, so the return below reads the next character and advances it again. */
	f1(*g5);
	return ~*g5++ ? (2 ? 0xff : g0[1]) : g0[g1 != g2 & 3] == g2;
}

f3(a0)
int a0;
{
	g4++;
	return g4;
}

main()
{
	char l0;
	l0 = -144 <= ++g0[2];
	g5 = g0;
	g5 = g0[2] ? g5 : g5;
	--g5[0];
	g1 += (*(g5 + 1) ? *(g0 + (*(g5 + 1) == g0[g0[3] % 4] & 3)) : g3) ? (g3 = g2 <= *g5 * *(g0 + (g2 & 3))) : g0 >= &g0[2];
	g2 |= (8 ^ 254) <= g2;
	f2(g5, l0 / g5[1], g2 | 8);
	f3(f1(--l0));
	/* f2 moved g5 two places and the later f1 one more, from g0 to &g0[3], so the result is 0. */
	return &g0[3] != g5;
}
