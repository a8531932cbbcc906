/* seed 1093 */
int g5;
char g3;
int g1;
char g4;
char g6;
char g0[3];
char g2;

main()
{
	int l0;
	int i0;
	register char i1;
	l0 = &g0[2] == g0;
	i0 = 0;
	do {
		++i0;
		/* 0 & g5 is 0, so the mask is -g1. While g1 is 0 the element is cleared and the continue
		   is not taken. */
		if (g0[(g0[2] <= g0[g6 % 3]) % 3] &= 0 & g5 ? g4 > 8 : -g1)
			continue;
		/* ORing in 128 keeps this nonzero, so the else loop never runs, yet g3, the g0 element and
		   g6 are still updated. */
		if (g0[++g3 % 3]++ | 128 | (g6 = (7 | 3) != g2 <= g6))
		{
			if (g0[(g0[(g3 >= g4) % 3] && g4) % 3] += *(g0 + 2) <= g5 > (g6 ? 255 : 9))
				break;
		}
		else
			for (i1 = 0; i1 < 2; i1++)
				l0;
		*(g0 + ~g0[(g0[(0xed ? 0x80 : g0[0 % 3]) % 3] << l0) % 3] % 3) = i0 >> l0 ? g2 | g6 : 255 > l0;
	} while (i0 < 3);
	i0 = 0;
	do {
		++i0;
		for (i1 = 0; i1 < 1; i1++)
			if (g1 + (l0 >> g3 > (g0[(254 | g0[(0 + 128) % 3]) % 3] & sizeof(g0))))
			{
				;
			}
			else
				;
	} while (i0 < 2);
	return 9 % g3 * (&g0[0] < g0);
}
