/* seed 591 */
int g0[5];
char g5;
char g2;
char g7;
int g1[3];
char g3;
int g4;
char g6;

f1(a0)
char a0;
{
	a0 = (g0[(g1 <= g1) % 5] >= 255) % (g6 != g0[(g4 & 8) % 5]);
	return ~(g7 * g1[24 % 3]);
}

f2(a0)
int *a0;
{
	int *l0;
	int i0;
	/* l0 aliases g4, so the loop's store sets g4 to 128 and the final || always gives 1. */
	l0 = &g4;
	f1(!255) && *(a0 + 0) & (sizeof(g7) ^ g2);
	i0 = 0;
	while (i0 < 1) {
		i0++;
		*l0 = 128;
	}
	/* With g2 = 0, 8 > 0 is 1 and 0 == 1 is 0, so g6 is cleared. */
	g6 *= 3 >> 3 == 010 > g2;
	return (g2 ? g4 : g0[*l0 % 5]) || *l0 | g3;
}

f3(a0)
int *a0;
{
	int l0;
	l0 = ~a0[1];
	f1(g4 <= 3);
	254;
	return g1[g7 % 3] -= a0[0] = (g7 <= *a0) - (a0[0] < g6);
}

main()
{
	int l0;
	register char i0;
	int i1;
	l0 = f2(g0);
	/* sizeof(g5) is 1, so the value is ~0 or ~1; no case matches either, and default runs. */
	switch (~(sizeof(g5) & g6)) {
	case 010:
		~(g0[2] >> 128) ? (g6 *= 218 * 255 < g5) & 0177 : -g1[2];
		break;
	case 9:
		break;
	case 6:
		for (i0 = 1; i0; i0--)
		{
			f2(&g0[2]) | sizeof(g5);
			for (i1 = 0; i1 < 1; i1++)
				f1(2 + i1);
		}
		break;
	default:
		if (g0[1])
			return f2(g0);
		f1(l0 / g0[g5 % g6 % 5]);
		break;
	case 0:
		break;
	}
	i0 = 0;
	while (i0 < 5) {
		i0++;
		*(g1 + 1) = g2 >> i0 > g1[3 % 3];
	}
	g4 = f3(g0) + g4;
	return g2 != 7 ? 1 : 8 / g1[1];
}
