/* seed 1460 */
char g1[1];
int g4;
char g2[4];
int g3;
char g0[4];

f1()
{
	char l0;
	l0 = g0[3] = (g3 = ++g4) <= (*(g1 + 0) ? 8 : g1[(g2 == g2) % 1]);
	/* 254 <= 2 is 0, so the & clears g3. If l0 is set, --g3 is then nonzero and the g2 element
	   becomes 1. */
	g3 = g3 > '\0' & 254 <= 2;
	if (l0)
		g2[-g4 % 4] = --g3 || g0 - g0;
	return 8 - 127 == (g1[8 + g1[(3 >= g0[2]) % 1] & 0] ^ g4);
}

main()
{
	static char l0;
	int l1;
	register char i0;
	l1 = (g3 = -g3 * -g4) >= (7 < g0[0]);
	/* The constant 2 selects the first arm, (g3 == 0) + g4, so the remainder is never evaluated. */
	if (2 ? (g3 == 0) - -g4 : l1 + l0 % l0)
	{
		if (f1())
		{
			i0 = 0;
			while (i0 < 1 && (g3 % g3 ? l1 : (l0 = g0[i0] <= g0[i0] ? 127 - 8 : 128 == 0))) {
				i0++;
				g3 *= 9;
			}
		}
	}
	else
		l1 -= (*(g0 + (l1 >> l0) % 4) & g4) > 8 * g1[0];
	i0 = 0;
	do {
		++i0;
		f1();
		255;
	} while (i0 < 5 && l0 - 255);
	++l1;
	return f1();
}
