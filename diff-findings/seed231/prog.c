/* seed 231 */
int g3;
int *g5;
char g0[4];
int g1[4];
int g4;
char g2;

f1(a0)
int a0;
{
	a0 = !(g1[3] / g2), g5[0] = -g0[3] > (a0 != 1);
	return g3 <= 7 <= !g2;
}

f2(a0)
int a0;
{
	static int l0;
	char l1;
	register char i0;
	l1 = (g1 < g5) - (9 ? *(g5 + 1) : g4);
	for (i0 = 0; i0 != 3; ++i0)
	{
		i0 <= (l0 ^ 1 && !127);
	}
	/* The constant 0 selects g2, which is both stored in g1 and returned; a0 plays no part. */
	return g1[-3 % 4] = 0 ? g5[0] : g2;
}

main()
{
	register char i0;
	g5 = g1;
	f2(g3);
	/* The pointers are one element apart, so the difference is -1 and the else branch is never
	   taken. */
	if (g1 - &g1[1])
	{
		i0 = 0;
		while (i0 < 3) {
			i0++;
			g2 = *(g0 + 2) - (g4 & g3);
			if (f2(g3 % *g5))
			{
				/* The condition is constant, so a nonzero f2 result ends the loop before g3 is
				   updated. */
				if (254)
					break;
			}
			else
				*(g1 + g4 % 4) = g1[3] ? (g2 ^= g0 > g0 != (0x7F ? 227 : 010)) : g3 + g2;
			g3 /= -(g2 * g1[3]), ~(*g5 | 9 | g0 > g0);
		}
	}
	else
		7 & ~(0377 > 3);
	i0 = 0;
	while (i0 < 5) {
		i0++;
		g0[~g0[1] % 4] = (*g5 & g3) != (g4 ^ g3);
		g3 <<= f2(2 - 3);
		if (128 != g3 == g0['\t' & 3])
			break;
	}
	f1(g1[1]);
	/* f2 ignores its argument and returns g2, so the result is g2. */
	return f2(f2(2 * *g5)) | g2;
}
