/* seed 886 */
int g2[2];
char g4;
int g3;
int g1[2];
char g0[4];

f1(a0)
int a0;
{
	if (!(2 / a0) << 255)
		g3 = --a0 != 010 * g4;
	/* The comparison yields 0 or 1, so only g0[0] or g0[1] is written. */
	g0[(g1[g3 & 1] <= 128) % 4] = (g1[1] ? g1[g3 < g4 & 1] : a0) + (127 & 011);
	return g4;
}

f2(a0)
char a0;
{
	/* The right side runs only when f1 returns g4 as 0. */
	f1(g3 > a0) || (g0[0] &= *(g0 + 3) | 74 | g4);
	f1(a0 ? g0[2] : 0x8);
	return (a0 ^= *(g1 + 0) ^ -3) + (7 ? 0x80 : g3);
}

main()
{
	register char i0;
	{
		--g3;
		for (i0 = 4; i0; i0--)
			!~(g0[1] ? g0[1] : sizeof(g2));
	}
	f1(f1(++*(g1 + 0)));
	f2(~g3);
	return g2[1];
}
