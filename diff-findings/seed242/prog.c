/* seed 242 */
int g2;
char g0[3];
int g3;
char g1[4];
int g4;
int g5;

f1(a0, a1, a2)
int a0;
int a1;
char a2;
{
	char l0;
	l0 = g0[1] > 2 / g5;
	;
	255 < (g2 >= g1[(1 ^ g1[3]) & 3] ? 127 & g2 : a0 || a0);
	/* The old g1 element is subtracted from g4 before it goes up by one; the index is 0 or 1. */
	return g4 - g1[(g0[1] && 255) & 3]++;
}

f2(a0)
int a0;
{
	int l0;
	char l1;
	l0 = g0[(g0[2] != g0[-2 % 3]) % 3] != g0 < g0;
	/* l0 is 0 or 1 and is copied to g3; a 1 leaves a0 and l1 at 1, a 0 makes both 8. */
	l1 = a0 = (g3 = l0) ? l0 : 8;
	g4 |= g0[1];
	g5 = 0x9;
	g2 = 254;
	return g0 >= g0;
}

f3(a0)
char a0;
{
	char l0;
	int i0;
	l0 = g2;
	i0 = 0;
	do {
		++i0;
		(g4 & 3) - i0 / l0 >= !(0 ? 255 : 3);
	} while (i0 < 3);
	g0[1]--;
	return (sizeof(g5) > g5) - l0 % l0;
}

main()
{
	char l0;
	register char i0;
	register char i1;
	l0 = --g3 + 8;
	for (i0 = 4; i0; i0--)
	{
		i1 = 0;
		do {
			++i1;
			g0[i1];
		} while (i1 < 1);
	}
	/* The inner index is 0, so this clears g1[1] if g1[0] differs from g3, and g1[0] if they
	   match. */
	g1[(*(g1 + (g1 > &g1[0]) % 4) != g3) % 4] = !9;
	~(l0 ? 7 : 14) | (sizeof(g1) || 0);
	i0 = 0;
	do {
		++i0;
		for (i1 = 0; i1 < 2; i1++)
		{
			++g2;
		}
		/* f3, which lowers g0[1], is called here only when the chosen g1 element is 0. */
		128 < 13 || *(g1 + (sizeof(g2) + g3 & 3)) ? ~3 : f3(9 < g1[3]);
	} while (i0 < 5 && f3(l0 || g5));
	f1(~g3, '\0', g0[(g4 >= 21) % 3] & g0[0]);
	f2(g4 >= g0[254 % 3]);
	return f3(g3 == g4);
}
