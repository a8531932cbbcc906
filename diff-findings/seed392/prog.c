/* seed 392 */
int *g6;
int g0[1];
int g1[3];
char g4;
int g3;
char g2;
int *g5;

f1(a0)
int a0;
{
	char l0;
	int l1;
	register char i0;
	l0 = g3 * 127 >= g4 * 2;
	l1 = 128;
	for (i0 = 0; i0 < 5; i0++)
	{
		g6[0] > l0 / 254 ? g1[*g6 % 3] : *(g1 + 2);
		++g0[0];
		/* The constant is true, so the loop ends in its first pass and one call adds exactly one
		   to g0[0]. */
		if (254)
			break;
	}
	return 254;
}

f2(a0)
int a0;
{
	int l0;
	int i0;
	l0 = (*(g0 + (g1[2] - 1 & 0)))--;
	g6 = &g0[0];
	/* In the test, g0[0] xored with itself is 0, so g2 gets all bits set; the old g4 alone picks
	   the branch. */
	for (i0 = 0; i0 < 3; i0++)
		if (g2 = ~(g0[*(g6 + 0) <= g5[0] & 0] ^ g0[0]), g4++)
		{
			*g6 = !g3 ^ i0 * l0;
		}
		else
			f1('\0');
	return g1 > &g1[0];
}

main()
{
	g6 = &g0[0];
	g5 = &g1[0];
	g4 = (g0[0] ? 3 : g4) >> (g5[1] <= g4);
	g4 |= f1(g3 - *(g1 + (g5 >= g5) % 3)) * !g4;
	{
		int b1;
		b1 = 1 / 1 | g2;
		b1 = g0[0] > g2 || -b1;
	}
	f2(*(g0 + '\0') >> 3);
	return f2(g4 - g2);
}
