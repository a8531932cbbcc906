/* seed 643 */
char g0[5];
char *g6;
char *g7;
char g3;
int g4;
char g2;
char g5;
char g1;

main()
{
	int *l0;
	register char i0;
	l0 = &g4;
	g6 = g6;
	g7 = g0[3] ? g0 : g6;
	--g0[4];
	for (i0 = 4; i0; i0--)
	{
		/* Both arms keep g6; what lasts is g1 rising by one and g4 gaining the bits of 9. */
		g6 = g0[++g1 % 5] <= g0[g0[(g4 |= 9) % 5] / 254 % 5] ? g6 : g6;
		if (~(2 || g0[0]))
		{
			/* Both sizes are 1, so 1 < 1 gives 0 and no case matches. */
			switch (sizeof(g1) < sizeof(g2) % 3) {
			case 69:
				g0[(g5 < g1) % 5] = g0[-g1 % 5] > g0[1] == !i0;
				break;
				break;
			case 1:
				g4 = g5;
				*(g0 + 3) = g0 <= g7 || g4 > i0;
				break;
			case 5:
				break;
			}
		}
		else
			if (g1)
			{
				g5 = 7;
			}
			else
				continue;
	}
	return 254;
}
