/* seed 918 */
int g0[4];
char g1[1];
int g2;
int g3;

f1(a0, a1, a2)
int a0;
int *a1;
int a2;
{
	int l0;
	int *l1;
	int i0;
	/* 1 || a0 is 1 and 255 % 1 is 0, so l0 is 0. */
	l0 = (2 ? 255 : 254) % (1 || a0);
	l1 = g1[0] ? &g2 : &g2;
	for (i0 = 0; i0 != 5; ++i0)
	{
		/* Both calls pass &g2, so each pass raises g2, and a2 alone picks the branch. */
		if (++*a1, a2)
		{
			if ((127 ? g2 : a2) ? 128 : *(l1 + 1) % l0)
				continue;
		}
		else
			a2 = g0[(3 >= *(g0 + !8 % 4)) % 4];
	}
	return l0 % *(g1 + 0) < (128 == 1);
}

f2(a0)
char a0;
{
	int *l0;
	char l1;
	int i0;
	l0 = &g2;
	l1 = !(a0 > g2);
	i0 = 0;
	while (i0 < 5) {
		i0++;
		g1[0] |= 8 & i0 || g2 & 2;
		g1[(g0['\0'] ? 254 : 3) % 1] = &g1[0] < g1 <= g1 - g1;
	}
	return l0[0] = -(&g0[2] <= &g0[3]);
}

f3(a0)
char a0;
{
	int l0;
	char l1;
	l0 = g0 == &g0[3];
	l1 = g2;
	/* g0 < g0 passes 0 as a2, so f1's first pass takes the else branch. */
	f1(g0[0], 127 ? &g2 : &g2, g0 < g0);
	return f1(g2--, &g2, 224);
}

main()
{
	f3(g2++);
	g2 = -g2 << g2 - g2;
	f2(++g3);
	if (0 * (&g0[2] >= g0))
		g3++;
	g2 = 128;
	++g1[0];
	return f3(g2 | g2) % (sizeof(g1) + g1[0]);
}
