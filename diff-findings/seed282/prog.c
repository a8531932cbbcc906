/* seed 282 */
char g3;
int g0[8];
char g2;
int g1[1];

f1()
{
	int *l0;
	l0 = 0x8 ? &g0[2] : g0;
	g0[0] = 0x80 > ~g2;
	g2 = (g0[3] ? g3 : g2) > 127;
	/* g2 is now 0 or 1, so 8 << g2 is 8 or 16 before the mask. */
	return 8 << g2 & (g3 ^ 128);
}

main()
{
	char *l0;
	int l1;
	register char i0;
	int i1;
	l0 = &g3;
	l1 = g2;
	*(l0 + 0) |= g1 <= g1 < (g0 != &g0[0]);
	g3--;
	i0 = 0;
	do {
		++i0;
		g2 >> g3;
		for (i1 = 0; i1 != 3; ++i1)
		{
			int b1;
			b1 = f1();
			if (7)
				break;
		}
	} while (i0 < 5);
	/* l0 points to g3, so this lowers g3 again. */
	--*l0;
	return !(0377 + g3);
}
