/* seed 1069 */
char g0[8];
char g3;
char g5;
int g4;
int g6;
int g2[2];
int g1[2];
char g7;
int *g8;

f1(a0)
int a0;
{
	int l0;
	register char i0;
	l0 = (2 ? 1 : *g8) % (128 < 8);
	for (i0 = 2; i0; i0--)
		if (g5)
			continue;
	return -l0;
}

main()
{
	int l0;
	register char i0;
	register char i1;
	l0 = 8;
	g8 = g8;
	g8 = g2;
	for (i0 = 3; i0; i0--)
	{
		if (0)
			return ~(*(g8 + 1) == g4);
		1;
	}
	i0 = 0;
	while (i0 < 4) {
		i0++;
		/* Neither main nor f1 stores to g1, so g1[1] keeps its startup 0 and the inner loop, with
		   its f1 call, is skipped. */
		if (g1[1])
		{
			i1 = 0;
			while (i1 < 2 && 128 * 255) {
				i1++;
				*(g8 + 1) = f1(127 / 0) * (0xFE << i0);
				(7 | (l0 = 8)) > i0;
				*(g0 + (0xFE & 7)) = !g5 - g0[7];
			}
		}
		/* With l0 starting at 8, the four passes store 8, 7, 6 and 5. */
		g6 = l0--;
		l0 - g7;
	}
	return 0x80 != 127;
}
