/* seed 317 */
char g0[1];
char *g5;
int g1[1];
char g4;
int g3;
int g2[4];

f1(a0, a1, a2)
int *a0;
char a1;
int a2;
{
	register char i0;
	i0 = 0;
	while (i0 < 4 && 128) {
		i0++;
		g4 = (a0 > a0) / (g3 <= i0);
		if (g1[0])
			continue;
		g5 = g0;
	}
	return g3 >= 0 > a1 << g0[(g1['\0'] << g3) % 1];
}

main()
{
	int *l0;
	register char i0;
	register char i1;
	l0 = &g2[1];
	g5 = g3 & g4 ? g0 : g5;
	for (i0 = 0; i0 != 2; ++i0)
	{
		if (g3)
		{
			++g1[0];
		}
		else
			if (~*(l0 + 1) + *(l0 + 1) / g2[i0])
				break;
		i1 = 0;
		/* A pass that gets here adds 2 to g3, so the next pass of the for loop can take the
		   ++g1[0] branch. */
		do {
			++i1;
			++g3;
		} while (i1 < 2);
	}
	switch (f1(l0, f1(l0, ~g0[(g3 ? *g5-- : g3) & 0], g4 <= g3), l0 < l0)) {
	case 0x34:
		break;
	case 010:
		if (f1(l0, g3, -23) == 255)
			return f1(&g2[2], -*l0, -*(l0 + 0));
		break;
	case 9:
		*(g0 + (g1[0] >= 1 & 0)) = 0x80;
	/* Case 9 falls through to here after its store to g0[0]. */
	default:
		g3 ^= g4 = 68 > g0[g5 <= g5 & 0] - g3;
		/* 8 < 0 is 0, and 0 <= (0 or 1) is 1, so g3 becomes 1 and main returns ~1 + 3 = 1. */
		g3 = 8 < 0 <= (9 == g0[(g3 || g1[*l0 / 254 % 1]) & 0]);
		break;
	case 6:
		break;
	}
	return ~g3 + 3;
}
