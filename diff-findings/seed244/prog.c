/* seed 244 */
int g3;
int g4;
char *g5;
char g0[4];
char g2;
int g1[3];

f1(a0)
int a0;
{
	int l0;
	int l1;
	register char i0;
	l0 = 127 & *g5 ? *g5-- : g1[1] || *g5;
	l1 = g4 ? 1 << 254 : 2;
	for (i0 = 3; i0; i0--)
		l0 = (a0 = l1) % (i0 * i0);
	/* The addresses differ, so g4 is 1 after each call. */
	g4 = g1 != &g1[2];
	return l0 = (128 != g0[3]) >= (7 <= 255);
}

f2(a0)
char a0;
{
	char l0;
	l0 = f1(g1 - &g1[1]);
	{
		char b1;
		b1 = sizeof(g3);
		(*g5)++;
		a0 += l0;
	}
	/* f1 returns 1 unless g0[3] is 128. That 1 makes --l0 equal 0, so the factor is 1 and g3 keeps
	   its value. */
	return g3 *= --l0 ? (*(g1 + (g2 && *g5) % 3) ? a0 : 8) : 2 || g4;
}

main()
{
	int i0;
	register char i1;
	g5 = g0;
	*g5++ ^= !g3 ? g2 : g3 & g0[(g1[g3 % 3] = 7) & 3];
	for (i0 = 0; i0 < 1; i0++)
	{
		for (i1 = 0; i1 != 2; ++i1)
		{
			--g1[1];
			--g0[2], g0[g4 & 3] = g4;
		}
		g2 = -i0 >= g1[!g2 % 3]--;
	}
	f2(g3 <= g4);
	return 128;
}
