/* seed 45 */
char g5;
int g2;
char g0[4];
char g1;
int g4;
int g3;

f1(a0, a1)
int a0;
int a1;
{
	char l0;
	char l1;
	l0 = g4;
	l1 = *(g0 + 1) > g0 - &g0[3];
	if (g0[0376 & 3] + ~(0 ? 127 : a0))
	{
		if (g0[~g3 % 4] = 0 ^ -7)
		{
			((g4 ? g4 : g1) <= !g3) / (0377 > g1 > g0[3]);
		}
		else
			g5--;
	}
	else
		;
	return ~g0[6 % 4];
}

f2(a0, a1)
char a0;
int a1;
{
	char l0;
	int l1;
	register char i0;
	l0 = 8;
	l1 = g4;
	i0 = 0;
	do {
		++i0;
		/* The pointer difference is 3, and 3 & 151 is 3, so the caller's a1 is replaced and g0[3]
		   becomes 3. */
		a1 = &g0[3] - g0 & 151;
		g0[3] = a1;
		*(g0 + 0) = i0 > g1 || sizeof(g2) && g0[i0], g0[i0] = g0[2] >> (7 >> 127);
	} while (i0 < 1);
	return (128 <= g5) << 8;
}

f3()
{
	g1 = 2 > (g0[~0377 % 4] & 7);
	f2(g0 >= g0, g2++);
	return g0[1];
}

main()
{
	static char l0;
	int i0;
	int i1;
	i0 = 0;
	/* f2 leaves g0[3] at 3 and 3 / 7 is 0, so the condition stops the loop only after four passes. */
	do {
		++i0;
		if (g0[0])
			g2++;
		if (!(f2(~2, g1 >= 7) >= 127))
			for (i1 = 1; i1; i1--)
				if (~i0)
					continue;
		255;
	} while (i0 < 4 && !(g0[3] / 7));
	f1(7 | g4, f1(g0[0] ? g4 : g2, &g0[3] - g0));
	f3();
	/* l0 is static and never written, so the shift count is 0 and the old g1 is returned. */
	return g1++ >> 3 * l0;
}
