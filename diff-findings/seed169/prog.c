/* seed 169 */
int g6;
int g3;
int g1[2];
int g4;
int g2;
char g5;
char g0[4];

main()
{
	g5 = (8 < 9) / (*(g0 + (g4 >> g1[g6 << g5 & 1] & 3)) || g1[(g1[0] ? g6 : g2) & 1]);
	*(g1 + 0) /= 128 * g5 ^ 0x9 << g4;
	if ((*(g1 + 0))++ / (*(g0 + (255 & 3)) * g2) & (sizeof(g5) ? (g2 ? g4 : g3) : ~2))
	{
		g3 = sizeof(g4);
	}
	else
		g4 = !(g2 << 0);
	/* The second arm is used only when g1[1] is 0, so the test against 1 gives index 0 and g1[0]
	   is read. */
	return (g6 || g3) | (*(g1 + 1) ? 255 : g1[(*(g1 + 1) == 1) % 2]);
}
