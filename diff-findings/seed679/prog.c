/* seed 679 */
int g2;
int g0[2];
int g1;
int *g6;
int g4;
int g3;
int *g5;

main()
{
	int *l0;
	int i0;
	l0 = &g0[1];
	g6 = *l0 ? l0 : &g0[0];
	g5 = g0;
	/* The old g2 is tested: 0 takes the else branch, yet g2 still drops. */
	if (g2--)
	{
		int b1;
		b1 = (2 - g3) / (g3 >> g0[!0 % 2]);
		{
			char b2;
			b2 = ~*g6 == l0[1] * g3;
			g0[(*(g5 + 1) >= b1) % 2] &= -g3 / (8 ? g0[(g6 != g5) % 2] : 7);
			--g1;
			b2 = -g2 ? 255 < 1 : (1 ? g0[*g6 > g1 & 1] : 8);
		}
		for (i0 = 4; i0; i0--)
			break;
		i0 = 0;
		do {
			++i0;
			*(l0 + 1) = i0 <= g2;
			g4 /= g0[1];
			/* This returns in the first pass, where 1 >> 7 is 0, so the result tells whether the
			   lowered g0[0] is nonzero. */
			return --g0['\0'] != i0 >> 7;
		} while (i0 < 4);
	}
	else
		if (g3 = 3 && (*l0 = g1 = !g0[1] << g0[!*(g6 + 1) % 2]))
			return !(127 < 128);
	return g1++;
}
