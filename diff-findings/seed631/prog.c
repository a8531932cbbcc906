/* seed 631 */
int g1[4];
char g3;
int g6;
char g4;
int g0[5];
char g2;
char g5;

f1(a0, a1)
int a0;
int a1;
{
	char l0;
	l0 = --g0[2] ? 59 >> a1 : g1[(a0 > g5) % 4] * a0;
	/* g5 is assigned only when a0 equals a1, because only then is the xor 0. */
	g6 = a0 ^ a1 ? g2 < 0 : (g5 = ~a1 <= (g6 ? g4 : *(g0 + 127 % 5)));
	return g4 % 1 || g1[2] <= 1;
}

f2()
{
	char *l0;
	int l1;
	l0 = g3 ? &g5 : &g5;
	l1 = 1 != 127 ? g1[g0[(g4 ? g4 : 2) % 5] & 3] : g5 | 0177;
	g4 >>= ~--g3;
	/* Both arms of the condition are nonzero, so the result is *l0, which is g5. */
	return (g4 ? 9 : sizeof(g0)) ? *l0 : -*l0;
}

f3()
{
	register char i0;
	/* Three passes add 3 * g4 to g5: with g4 = 2 and g5 = 0 it becomes 6. */
	for (i0 = 0; i0 != 3; ++i0)
	{
		g5 += g4;
	}
	return g5 * g0[0] | g5 < g6;
}

main()
{
	register char i0;
	g0[(g4 <<= (g1[0] ? g0[1] : g6) & !g1[1]) % 5] = -(7 / g1['\0']);
	for (i0 = 0; i0 < 5; i0++)
		if (g0[4])
		{
			switch ((3 >> g2) * f2()) {
			case 0xA:
				f2();
			}
		}
		else
			if (g1[2] % (255 + *(g1 + (2 & 3)) >= (g1 <= g1)))
			{
				g0[i0] = g1[0] && i0 == g1[g3++ & 3];
			}
			else
				break;
	g1[f3() & 3] = 2;
	g0[(g0[0] ? 8 : 8) % 5] = g3;
	f1(g6, g5);
	return g1 - g1;
}
