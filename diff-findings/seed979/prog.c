/* seed 979 */
int g0[5];
int *g4;
int g1;
char g2;
int g3;

f1(a0)
int *a0;
{
	int l0;
	int i0;
	l0 = g2 - g0[g3 % 5];
	switch (--g0[3]) {
	case 3:
		break;
	case 013:
		break;
	case 5:
		i0 = 0;
		do {
			++i0;
			if (*(g0 + 0) /= g4 == &g0[2] ? g0[(l0 ? g0[i0] : g2) % 5] && 174 : 0)
				break;
			a0 = g4;
			l0 = g0 >= a0 | (2 | g2);
		} while (i0 < 3);
		break;
	case 6:
		*a0;
		break;
	}
	return !(3 >> 0x9);
}

f2(a0, a1, a2)
int a0;
int *a1;
int a2;
{
	char l0;
	int i0;
	register char i1;
	l0 = sizeof(g2);
	i0 = 0;
	/* sizeof(g2) is 1 and 1 / 128 is 0, so the test falls to i0, which is 0: the loop ends before
	   its first pass and f1 is not called. */
	while (i0 < 5 && (l0 / 128 ? f1(&g0[0]) : i0)) {
		i0++;
		for (i1 = 0; i1 < 1; i1++)
		{
			l0 = 0;
		}
		;
	}
	return g0[1] >> g2;
}

f3(a0)
int *a0;
{
	register char i0;
	g4 = g3 < g1 ? a0 : &g0[0];
	i0 = 0;
	do {
		++i0;
		*(a0 + 0) = g2 << sizeof(g3) && (g2 ? i0 : g0[g1 % 5]);
	} while (i0 < 1);
	++g2;
	/* g2 goes up by two per call, but the value returned is the one after the first increment. */
	return g2++;
}

main()
{
	int i0;
	int i1;
	g4 = g0;
	g1 = ++g4[0] >= (1 ? g3 : 8);
	for (i0 = 1; i0; i0--)
	{
		i1 = 0;
		while (i1 < 2) {
			i1++;
			if (g0[3])
				continue;
			if (g0[g3 % 5]--)
				if (0)
					return f1(g4);
			*(g4 + 1) = '\t' * 3 - (g4 - g4), f3(&g0[0]);
		}
		g0[i0] = 2;
		g4 = g4;
	}
	/* f3 runs before f2 is entered, so f2 shifts by the raised g2. */
	f2(f3(g0), g0, 9);
	return (g3 + *g4) % (g2 || 9);
}
