/* seed 1013 */
char g3;
char g1;
char g2;
int g0[4];

f1(a0, a1)
char a0;
char a1;
{
	int l0;
	l0 = --g0[3];
	++l0;
	return (g0[0] <<= (a0 - 011) * a0) / g1;
}

f2(a0, a1)
char a0;
int *a1;
{
	char l0;
	register char i0;
	register char i1;
	l0 = *(g0 + '\0');
	/* The first arm is a remainder by 1, so it is 0 and leads to the else branch; the loops run
	   only when the comparison is false and g0[0] is nonzero. */
	if ((128 == g0[128 % 4]) > (a1 < &g0[0]) ? (a1 >= g0) % (3 - 2) : g0[0])
	{
		i0 = 0;
		while (i0 < 5) {
			i0++;
			for (i1 = 0; i1 < 2; i1++)
				g2 = (g1 == a0) * (l0 >> g2);
		}
	}
	else
		l0++, f1(g2 <= 9, l0 >> g2);
	/* g2 goes up only when the value just stored through a1 is 0, because || stops at a nonzero
	   left side. */
	return (*a1 = (a0 ? g1 : *(g0 + 3)) - *a1) || ++g2;
}

main()
{
	int i0;
	int i1;
	g0[g1 == 1 & 3] = (g1 | 127) < g1;
	if (f1(g2, 0 & g2))
	{
		i0 = 0;
		while (i0 < 2) {
			i0++;
			for (i1 = 0; i1 != 3; ++i1)
				g0[i1] = (g0[g1 + g1 & 3] != g3) >> i1, g0[(128 || 2) % 4] <<= g1 + g0[0] < (7 ^ 8);
			f2(34, g0);
		}
	}
	-g0[g2 - 127 & 3];
	return f2(g0[2] ? g1 : 255, g0[(g3 || g0[3]) % 4] ? &g0[0] : g0);
}
