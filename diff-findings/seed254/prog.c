/* seed 254 */
char g7;
char g2[2];
char g3;
int g5;
int g1[4];
int *g8;
int g4;
int g0[8];
char g6;
char *g9;

main()
{
	g8 = g0 > g0 ? g8 : g8;
	g9 = g9;
	if (g2[0])
	{
		int b1;
		b1 = g3 / *(g8 + 1) ? (0x80 ? 255 : g3) : g3 | *(g9 + 1);
		{
			char b2;
			b2 = g3 >= *g9-- <= g2[(g0[0] || 0x7F) & 1] % 0;
			g4;
		}
		g5 = (255 ? 7 : g7) ? --g3 : (g1[1] = !(g6 <= 1));
		if (0377)
			return g2[1] | 254 <= 3;
	}
	/* g2 and g6 are not written here, so from zero startup the block above is skipped and 2 < 9
	   returns 1. */
	return (2 ^ g6) < 9;
}
