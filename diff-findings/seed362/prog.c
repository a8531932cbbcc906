/* seed 362 */
int g4;
int g3;
char *g5;
int g2;
char g0[4];
int g1;

f1()
{
	g3 >>= (g0[0] < g0[g1 % 4]) >> (g3 ^ *g5);
	g5[1] = !g2 < (9 > g1);
	return 1 <= (g3 >= 7);
}

main()
{
	char l0;
	register char i0;
	l0 = 8;
	/* f1 dereferences g5, so it is set first; f1's g5[1] is then g0[2]. */
	g5 = &g0[1];
	switch (--*g5 < 255) {
	case 0x73:
		--*g5;
		break;
	}
	for (i0 = 5; i0; i0--)
	{
		/* The comma discards the l0 value; g1 = 0 leaves -3, which is true. */
		if (l0 |= --*g5 < (0 >= i0), g1 * (8 == g4) + -3)
		{
			l0 = g0[3];
		}
		else
			l0 = (2 | g0[(0 ^ 255) & 3]) * (*g5 * g0[2]);
		g3 |= i0 >> g0['\0']++;
		g5[0] = l0;
	}
	f1();
	return 0 == g0[1] & sizeof(g2) % 8;
}
