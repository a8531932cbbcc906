/* seed 196 */
int g3;
int g1[2];
int *g6;
char *g7;
char g0[5];
char g4;
int g2;
int g5;

main()
{
	int l0;
	int i0;
	register char i1;
	/* The constant 8 selects 7, so g6 is not dereferenced before the next line sets it. */
	l0 = (8 ? 7 : *(g6 + 1)) ^ (g2 -= g4 >= 128 != (g2 ? 254 : g3));
	g6 = &g1[0];
	g7 = g0;
	i0 = 0;
	while (i0 < 1) {
		i0++;
		for (i1 = 0; i1 != 2; ++i1)
		{
			l0 /= i1;
			if (g1[1])
			{
				g4 ^= '\0' % i0 << i1;
			}
			else
				--g2;
			(1 ^ g2 - 0) * (~2 ? (g3 |= 7) : g0[i0] << 7);
		}
	}
	/* ~(g3 - 1) is minus the old g3, so g4 drops by that amount: an old g3 of 7 gives ~6, or -7. */
	if (g4 += ~--g3)
	{
		if (- !(g2 > 254))
		{
			g1[g3 % 2]--, g2 = -(128 < g2);
		}
		else
			g7 = g7;
	}
	else
		++g5 >> (128 / g3 ? g4 == 255 : g3);
	return g0 < g0 >= g4;
}
