/* seed 1124 */
char g3;
int g0[2];
char g2;
int *g5;
int *g4;
char g1;

main()
{
	int i0;
	int i1;
	g5 = g4;
	g4 = g0;
	g5 = 127 ? g5 : g4;
	for (i0 = 0; i0 < 3; i0++)
		break;
	/* Subtraction binds before ^, so g2 is compared with g2 - 2. The two differ for any g2, and
	   the branch is taken. */
	if (g2 ^ (g3 = g2) - 2)
	{
		i0 = 0;
		while (i0 < 1) {
			i0++;
			g2 = ++g0[(9 ? g3 : g3) % 2];
		}
	}
	g0[g0[1] < g1 & 1] = !g0[g2 / 0 % 2] && g0[g3 <= g2 & 1] >> g3;
	i0 = 0;
	do {
		++i0;
		/* 9 | *g4 is nonzero, so ! gives 0, which has no case; the whole switch is passed over. */
		switch (!(9 | *g4)) {
		case 010:
			for (i1 = 0; i1 != 2; ++i1)
			{
				g4 = g0;
				g1 = !9;
			}
			break;
		case 3:
			break;
		case 2:
			128;
			--g3;
			break;
		case 0xA:
			g3 = 0177 >= 254 < g2 - i0;
			g0[8 & 1] ^= 0 >= 0 ? i0 >= i0 : g1 == 7;
			break;
		}
		g0['\0'] = ~*(g4 + 0) == g1 < 0177;
		g3 |= (g0[0] ? 0 : i0) * ~0;
	} while (i0 < 3);
	return g1;
}
