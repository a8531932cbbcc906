/* seed 54 */
int g1;
int g2;
char g0[8];

main()
{
	char l0;
	int i0;
	int i1;
	l0 = g0[3];
	g0[4] = g0[7] ? g0[0] - 3 : l0;
	/* 237 matches no case, so default runs and g1 and g2 stay unchanged. */
	switch (237) {
	case 9:
		for (i0 = 0; i0 < 5; i0++)
			g1 ^= g2 += (g0 == &g0[5]) >= (l0 < g2);
		break;
	default:
		break;
	}
	i0 = 0;
	while (i0 < 3) {
		i0++;
		for (i1 = 0; i1 < 1; i1++)
			3 && (g0[g0[1] % g1 % 8] ? -*(g0 + (g1 - g0[3] & 7)) : g0[7]);
		if (g0[*(g0 + (9 & 7)) % 8] /= !(l0 < g0[3]))
		{
			g0[-*(g0 + 1) % 8]--;
		}
		else
			if (g1)
				break;
		/* 238 keeps the operand nonzero, so ! gives 0, the same result as !2 below. */
		if (g1)
			return !(g1 | 238);
	}
	return !2;
}
