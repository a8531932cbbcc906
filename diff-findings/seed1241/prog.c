/* seed 1241 */
int g5;
char g8;
int g6;
int g0[4];
int g2[3];
char g3;
int g1[4];
int g7;
int g4;

f1(a0, a1)
int a0;
int a1;
{
	g6 = ~7 <= 3;
	g2[(*(g0 + g4 % 4) ? g0[(9 | 71) % 4] : a0) % 3];
	return (255 >> g1[1]) - 127;
}

f2(a0)
char a0;
{
	int l0;
	int l1;
	l0 = ~0x80 - (0 ? 141 : g3);
	l1 = !(g2 <= &g2[1]);
	if (g3)
	{
		g8--;
	}
	else
		g5 = 254;
	/* This replaces the 254 the else branch may have stored, so f2 returns 127 on both paths. */
	return g5 = 127;
}

f3(a0, a1)
char a0;
char a1;
{
	int l0;
	char l1;
	l0 = g8;
	l1 = a1;
	++a1;
	f2(1 ^ l0);
	l0++;
	return -9 < *(g2 + 0) % a0;
}

main()
{
	register char i0;
	++g2[1] * ((8 | g5) % (7 / g6));
	--g8;
	i0 = 0;
	while (i0 < 2) {
		i0++;
		/* The first pass settles it: a difference between g0[1] and g0[3] leads on to f3 and f2,
		   otherwise main returns f1's value. */
		if (g0[i0] != g0[3])
			break;
		if (9)
			return f1(sizeof(g8) ^ g2[0], ~127);
	}
	f3(g6 * 0x8, 254);
	return f2(~0377);
}
