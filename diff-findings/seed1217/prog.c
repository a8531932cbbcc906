/* seed 1217 */
char g1;
int g0[3];
char g3;
int *g5;
int *g4;
int g2;

f1(a0)
int a0;
{
	char l0;
	int i0;
	l0 = 1;
	/* i0 is 2, then 1, inside the body, so the 8 << 0 arm is never used. */
	for (i0 = 2; i0; i0--)
	{
		++g2;
		*g4 %= i0 ? (a0 ? 3 : g0[l0 * l0 % 3]) : 8 << 0;
		l0 = ~(*(g4 + 1) ? g2 : 7);
	}
	return g0[0] >= (152 & 8);
}

main()
{
	int i0;
	g5 = g0;
	g4 = g2 <= *(g0 + 2) ? g5 : g4;
	for (i0 = 0; i0 < 2; i0++)
	{
		/* Both || operands are 0, so the (*g4)++ arm is not evaluated and this statement changes
		   nothing. */
		!254 || 0x9 > 127 ? (*g4)++ < !i0 : (g0[i0] != g0[1]) >= 0xA9 - g0[i0];
		if (g0[i0] <= (*(g5 + 0) ? g3 : g5[0]) ? (8 >= g0[i0]) / g3 : ~g1 % ~127)
		{
			g1 = sizeof(g3);
		}
		else
			if (i0)
				g3 += !f1(i0);
	}
	/* sizeof(g3) * 0 makes the && 0, so the next line takes g2 below zero. */
	g2 = 3 && sizeof(g3) * 0;
	--g2;
	for (i0 = 0; i0 != 3; ++i0)
	{
		*g4 ^= *(g0 + 1) - i0 | (9 | 3);
		if ((g3 ? 2 : g4[0]) > (g5 < g0))
			continue;
		if (f1(g2 > g4[0]) ^ g1)
			continue;
	}
	return --g1;
}
