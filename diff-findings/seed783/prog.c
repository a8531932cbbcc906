/* seed 783 */
char g6;
char g4;
int g5;
int g3;
int g2;
int g0[8];
char g1[2];

main()
{
	char l0;
	register char i0;
	int i1;
	/* The comparison is 0 or 1, and shifting either right by 2 leaves l0 at 0. */
	l0 = (g4 > g1[g6 % 2]) >> 2;
	/* Past this return g1[1] is known to be 0. */
	if (g1[1])
		return -g3 != (l0 |= ~255 / (g1[1] | g3));
	g6;
	for (i0 = 0; i0 < 1; i0++)
	{
		i1 = 0;
		while (i1 < 3) {
			i1++;
			*(g0 + 1) = g0[g0 >= g0 & 7] > g5 | (l0 -= (g4 = 254 >> g3 >= (g6 += g0 < g0)) >= 254 * 2);
		}
	}
	g5--;
	g6 += g3 && g1 < &g1[1], g2 ^= g0[6]++;
	g1[g3 + g3 & 1] = g2 | g5 && (15 ? g0[7] : 0177);
	g0[g2 & 7] = (7 >= g6) >> g1[(g3 > l0) % 2]--;
	return g5;
}
