/* seed 398 */
char *g6;
char g2;
int g1;
char g0[8];
char *g5;
char g3;
char g4;

main()
{
	int i0;
	g6 = g5;
	g5 = g0;
	for (i0 = 0; i0 != 2; ++i0)
		++g0[(254 ? g3 : 128) & 7];
	for (i0 = 0; i0 != 3; ++i0)
	{
		;
		/* ~2 & 7 is 5, so g0[5] picks what g1 gains; the value after the comma is dropped. */
		g1 += g0[~2 & 7] ? g4 < 3 : (g2 ? i0 : g0[!'\t' % 8]), i0 - g0[0] & g0[i0] > 7 & (g5[0] == g3 & g5 >= g5);
		g0[7] = !g0[1 << g1 & 7];
	}
	return (g0[*(g5 + 1) % 8] |= 1) >> --g4;
}
