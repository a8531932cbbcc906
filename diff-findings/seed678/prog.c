/* seed 678 */
char g4;
int g5;
char g2[2];
char g3;
char g0[1];
int g1[5];
char g6;

main()
{
	char l0;
	int i0;
	register char i1;
	l0 = g4;
	i0 = 0;
	while (i0 < 1) {
		i0++;
		(g6 %= -l0 < *(g2 + ((g6 || 254) & 1))) - (g4 || 0x9 ? ~2 : g4);
		for (i1 = 2; i1; i1--)
		{
			g2[0] ? ++g0[0] : g6 << g3 ^ g1 < g1;
		}
	}
	g2[g1[(g6 >> g6) % 5] & 1]--;
	g1[(g1[1] | l0) % 5]++;
	/* g6 > g6 is 0, so the 0 or 1 from the comparison goes to g2[0]. */
	g2[(g6 > g6) % 2] = g2[g4 / g4 % 2] != -g3;
	(g2[0] > 2) * g0[(*(g0 + (3 > l0 & 0)) ? g3 : g1[2]) % 1];
	/* & binds tighter than ?:, so the low three bits pick the arm. */
	return 7 & g2[g6 % 2] ? (l0 ? g2[!*(g2 + 1) & 1] : g1[(g1[(1 + g3) % 5] - 255) % 5]) : g4 <= g1[2];
}
