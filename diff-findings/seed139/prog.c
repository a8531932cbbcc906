/* seed 139 */
char g5;
int g6;
char g2;
int g7;
char g4;
char g0[5];
char g3;
int g1[1];

f1(a0)
char *a0;
{
	int l0;
	int i0;
	/* Only when g1[0] equals g6 does g6 go down, and the new value then goes into both *a0 and l0. */
	l0 = g1[g5 & 0] - g6 ? a0[0] : (*a0 = --g6);
	i0 = 0;
	while (i0 < 3) {
		i0++;
		/* != binds before &, so the selector is 0 and default is taken, but l0 is still reduced
		   modulo 8. */
		switch ((l0 %= 8) & &g0[3] != &g0[3]) {
		default:
			break;
		case 0252:
			g4 %= --a0[0] * i0;
			(*(a0 + 1))++;
			break;
		case 2:
			a0 = &g0[0];
			break;
		}
		g5 >>= g6;
		a0 = a0;
	}
	return 128 >> g5 / g6;
}

main()
{
	int l0;
	register char i0;
	int i1;
	l0 = g5 - g6 << g7 % g6;
	for (i0 = 4; i0; i0--)
	{
		for (i1 = 0; i1 < 1; i1++)
		{
			g5 = (g0[(3 == g3) % 5] = g0[i1] + g7 > (g0[i1] ? l0 : g1[(g5 || 2) % 1])) + (g7 < g5);
		}
	}
	*(g1 + 0) ^= 0xff * g0[1] | ~*(g0 + 4);
	for (i0 = 0; i0 != 3; ++i0)
	{
		/* The comparison gives 0 or 1 and case 0 only breaks, so what remains of each pass is f1's
		   changes to g0, g5 and g6. */
		switch (f1(g0) <= 255) {
		case 0:
			break;
		case 7:
			break;
		}
	}
	g2 = l0 << g3 ? !g6 : g0[128 % 5] >> g5;
	g6++;
	if (g6)
	{
		if (-g4)
			return (g6 ? 2 : 0xff) >= g4;
	}
	else
		switch (0x8) {
		case 102:
			f1(&g0[2]);
			if (l0 << (g0[4] && g3))
				break;
			break;
		/* The selector 8 lands here. g4 always drops by one; g5 does so only if g4 was 0. */
		default:
			if (g4--)
				break;
			--g5;
			break;
		}
	return g7 * g5 ^ g0[1 % 5] & 127;
}
