/* seed 1435 */
int *g6;
char g2;
int g0[2];
char g4;
char g3;
char g5;
int g1[3];

f1(a0)
char a0;
{
	char l0;
	int l1;
	l0 = !2 ? g0[(g1[2] >= 127) % 2] : g1['\0'] + g2;
	l1 = a0;
	g6[1] = 2 && g0[(010 - g1[1]) % 2] || g0[1] + 128;
	return g5++ * -*g6;
}

main()
{
	int *l0;
	register char i0;
	l0 = g0;
	g6 = &g1[1];
	/* g6[1] is g1[2]. When it is 0, octal 0200 is 128 and 128 % 3 is 2, so g1[2] itself is
	   decremented. */
	g1[(g6[1] ? g5 : 0200) % 3]--;
	g3 <<= g0[1];
	g3 %= ~(g2 < *(g6 + 0));
	i0 = 0;
	do {
		++i0;
		g3 = g1[2];
		g6[1] = 1;
		f1(~254);
	} while (i0 < 1 && (*(g1 + i0) <= 127) % (8 || g5));
	return g4++;
}
