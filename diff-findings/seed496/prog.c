/* seed 496 */
int g1[1];
int *g6;
int *g7;
char g2;
int g4;
int g5;
int g0[5];
int g3;

f1(a0)
char a0;
{
	register char i0;
	/* The left side of the comma stores 1 + g5 before the right side lowers g5. */
	if (g0[g2 % 5] = 1 % 7 + g5, 60 / (g5-- % *g6))
		for (i0 = 0; i0 != 2; ++i0)
		{
			g6 = g7;
			g7[0] += !g2, g2 |= ~(a0 || *g6);
		}
	return 128;
}

main()
{
	int i0;
	g6 = g0;
	g7 = g7;
	if (g1[0])
		return (g7[1] + g3) / g2;
	g5 = g3++;
	/* A nonzero g1[0] has already returned above, so && yields 0 and g1[0] stays 0. */
	g1[g4 <= g0[(g0[g4 % 5] + 127) % 5] & 0] = g1[!3 & 0] && (0xff && g3);
	i0 = 0;
	while (i0 < 5) {
		i0++;
		if (!(255 << g5))
			break;
		/* f1 returns 128, so a pass that gets this far lowers g3. */
		if (f1(i0 ? g1[f1(1 > g3) & 0] : g0[2]))
		{
			--g3;
		}
		else
			if ((3 & 128) * g4 / ((*g6)++ ? 255 << '\0' : g2))
			{
				if ((g0[(9 >= 2) % 5] && g1[(g1 == g1) % 1]) << 0177)
					return g2;
			}
			else
				g7 = g7;
		if (g3)
			return f1(255 || sizeof(g1)) >> i0;
	}
	return (g0[3] ? g4 : g5) > (127 | g3);
}
