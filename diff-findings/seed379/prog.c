/* seed 379 */
int *g8;
int g1;
int g0[3];
char g2;
int *g7;
int g3;
char g4;
char g5;
char g6;

f1(a0, a1)
char a0;
int *a1;
{
	char l0;
	l0 = g3++;
	/* g4 is masked with g5 first; the comparison then gives 0 or 1, so a0 is either cleared or
	   kept. */
	a0 *= (g4 = g4 & g4 & g5) != -g7[0];
	return (a0 << g1) + (254 + 2);
}

f2(a0, a1)
int *a0;
char a1;
{
	static int l0;
	int i0;
	i0 = 0;
	do {
		++i0;
		if (g2 ^= *g8)
		{
			/* The inner f1 runs first to supply a0, and each call adds one to g3, so this line
			   raises g3 by two. */
			f1(f1(i0 > g0[(3 | *a0) % 3], g0), g8);
		}
		else
			if (f1(127 >= 28, a0))
				continue;
		*(a0 + 1) = g5;
		a0[1] ? (g6 << l0) % 254 : i0 & 3 ^ 255 - 3;
	} while (i0 < 4);
	return ~254 - 1 % g3;
}

main()
{
	static char l0;
	int l1;
	register char i0;
	l1 = g3;
	g8 = g0;
	g7 = &g0[0];
	if (g8[1])
	{
		l0 += --g0[2];
	}
	else
		if (8)
			g8[0] = 255, *g8 >>= (0177 ? 79 : g0[sizeof(g0) % 3]) ^ !8;
	if (((g3 = g0[0]) ^ (sizeof(g1) ^ sizeof(g0))) * ((255 ? 128 : g4) || 0))
	{
		i0 = 0;
		while (i0 < 4) {
			i0++;
			g4 &= ~(g6 ? g2 : 1);
		}
	}
	else
		for (i0 = 0; i0 < 4; i0++)
		{
			int b1;
			b1 = *(g7 + 1) >> i0;
			g0[(g0[g0[(i0 >> 0177) % 3] % 3] & *(g7 + 1)) % 3] <<= -f1(!g0[2], &g0[0]);
			0 || 9;
		}
	f2(2 ? g0 : g8, 8);
	/* g3 > g3 is 0, so && stops there and main returns 0. */
	return g3 > g3 && g0[8 % 3];
}
