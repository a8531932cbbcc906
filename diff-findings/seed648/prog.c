/* seed 648 */
int g2;
char g1[2];
char g0[8];
char *g4;
int g3;

f1(a0, a1)
int a0;
int a1;
{
	int l0;
	int l1;
	l0 = 0376;
	l1 = 1 / g2 <= a1 * g2;
	/* The comparison gives 0 or 1, so default is chosen and falls into case 5, where each call
	   moves g4 one place. */
	switch (++g0[(l0 ^ g3) % 8] < a0 - 7) {
	case 2:
		l0 = g0[l0 % 255 % 8];
		break;
	default:
		g1[(g2 | a1) & 1] = g3 <= l0 ^ l1 + l1;
		l0 <<= (l1 | *(g0 + (!l0 & 7))) <= 8 / 255;
	case 5:
		*g4++ = l0 | g2 >> g3;
		l0 += g3 > l1 ? 0 && *g4 : g1 == &g1[0];
		break;
	}
	return (g4 >= g4) >> (g2 ? l1 : 0);
}

main()
{
	int *l0;
	register char i0;
	register char i1;
	l0 = g0[g3 % 8] ? &g2 : &g2;
	g4 = &g0[1];
	i0 = 0;
	do {
		++i0;
		/* 0 <= 0177 >> g3 sets g3 to 1, so g2 is doubled; two passes below then add 2. */
		g2 = (g2 + g2) * (g3 = (1 == 7) <= 0177 >> g3);
		i1 = 0;
		while (i1 < 2) {
			i1++;
			++g2;
			;
			if (*(g0 + 7))
				return g3;
		}
		l0 = i0 & g2 ? &g2 : l0;
	} while (i0 < 1);
	f1(f1(f1(g2 - 2, *g4 | g2), 3 < g2), g3 || 128);
	return g0[(g2 < g2) % 8] >> (g1[1] && *g4);
}
