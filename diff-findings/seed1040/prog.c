/* seed 1040 */
int g2;
int g4;
char g0[3];
char *g7;
char g6;
char *g8;
int g1;
char g3;
int g5;

f1(a0, a1)
char a0;
char a1;
{
	int l0;
	l0 = ~g5 & (g6 ? a1 : 3);
	a0 == (a1 >= g7[1] == (g6 ? 127 : g4));
	/* g8 now points where g7 does, so the increment changes g0[0] when main has set g7. */
	g8 = g7;
	++g8[0];
	return 0xff >> 2 ? 0x8 > g6 : g2 + 8;
}

f2()
{
	if (0)
	{
		g2 = g6;
	}
	else
		g6--, ++g3;
	return f1(67 <= g5, *g7);
}

main()
{
	static char l0;
	char l1;
	register char i0;
	register char i1;
	l1 = g6;
	g7 = g0;
	g8 = g0;
	for (i0 = 1; i0; i0--)
	{
		for (i1 = 0; i1 < 3; i1++)
		{
			/* f2 passes on f1's comparison, 0 or 1, so only case 0 can match; it falls through to
			   the break of case 2. */
			switch (f2()) {
			case 0:
			case 013:
				(l0 >= l1 ? (l1 = g4 <= g2 & 127) : g1 << g0[*g7 * g0[i0] % 3]) ^ 8;
			case 2:
				break;
			case 0xA:
				break;
			}
			f1(3, g2 != 254);
			*g7 << (g7 > g0);
		}
		*(g0 + i0) = i0 / !g6;
	}
	return ~(255 >> 3);
}
