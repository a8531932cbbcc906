/* seed 1059 */
char g5;
int g2[8];
char g1[2];
int g4;
int *g8;
int g6;
int *g7;
int g0[1];
int g3;

main()
{
	int l0;
	l0 = g3 >= 1 ? !*g8 : -g0[0];
	g8 = g2;
	g7 = g8[0] ? g7 : g0;
	g1[1] = l0 << g5 ? 255 % g1[(1 ? g6 : g5) % 2] : sizeof(g1);
	/* The g0 index is a remainder by 1, so it is 0. The value shifted is 1 when g0[0] differs from
	   255, and 127 when it equals it. */
	if ((g0[g2[(*g8 >> *(g8 + 1)) % 8] % 1] - 255 ? 127 || l0 : 127) << -(*(g0 + (~1 & 0)) << l0))
		g4 = g5 < g4 >= (255 | g5);
	if (0 < *g7)
		switch (254 ^ !g6) {
		/* !g6 is 0 or 1, so the selector is 254 or 255; no case matches and control goes on to the
		   return. */
		case 3:
			break;
		case 7:
			if ((3 | 1) * g1[0] ? (g4 ? g1[g6 % 2] : 1) & l0 <= g1[g3 % 2] : (g4 &= l0))
			{
				g6 *= 8 * *(g1 + 0) || g4 != 011;
			}
			else
				++g5;
			break;
		case 0:
			if (l0 = g5 << g1[1] / g8[0])
			{
				if (127 << (g3 != g3))
					return 8 << g0[(g3 & *(g0 + 0)) % 1] | g7 == &g0[0];
			}
			else
				++g7[1];
			break;
		case 4:
			if (-(127 ? g3 : g1[g4 + g1[0] & 1]))
				return g4 >> 9 | (g6 ? g7[1] : g6);
			break;
		}
	return ~g4 % (*g7 && g1[0]);
}
