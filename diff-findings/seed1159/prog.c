/* seed 1159 */
int g6;
int g0[8];
int g4;
char g5;
char g8;
int g2[2];
int g1[3];
int g7;
int g3;

main()
{
	static char l0;
	int l1;
	l1 = 128 * g2[0] / 2;
	(g7 && sizeof(g0)) + g7 < (l0 >= 0 < (g3 && sizeof(g6)));
	/* A nonzero g1[1] gives index 7 % 3, which is 1; otherwise l1 % 3 chooses the element. */
	g1[(g1[1] ? 7 : l1) % 3] = 129;
	switch (g2[(l1 | g5) & 1] - 7 == 254 * g8) {
	case 9:
		switch ((g5 ? l1 : g1[17 % 3]) > (l0 = l0)) {
		case 3:
			if (g2[0377 & 1] <<= (g4 & g2[(g1[(7 >= g6) % 3] >= g3) % 2]) >= l0 + g4)
				return g1 <= &g1[0];
			break;
			break;
		case 1:
			break;
		}
		g6--;
		break;
	case 6:
		break;
	case 0xA:
		g1['\0'] * g0[6] * (g1[1] <= g3) <= g2[g8 != g5 & 1] - g3 - (g4 || g4);
	/* The selector is an == result, 0 or 1, so control goes straight here. With g0 all zero, 127 &
	   1 picks g2[1]. */
	default:
		++g2[127 + g0[g6 % 8] & 1];
	}
	return g0[5] > g0[l0 < '\t' & 7] | g0 < g0;
}
