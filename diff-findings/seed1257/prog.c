/* seed 1257 */
int g0[3];
char g3;
int g2;
char g1;

main()
{
	int l0;
	register char i0;
	l0 = g0[1] |= *(g0 + 0) ? g3 | 2 : 0177 <= g3;
	--l0;
	for (i0 = 0; i0 != 5; ++i0)
		switch (!(g0[(1 & g1) % 3] + l0)) {
		/* The ! gives 0 or 1, so neither case matches and the five passes change only i0. */
		case 9:
			if ((g0 == g0) - (~2 == (g1 %= g0[(127 ? g0[0] : i0) % 3])))
				*(g0 + -255 % 3) &= 0177;
			break;
		case 2:
			if (g1)
				break;
			l0 = g1;
		}
	/* The divisor is 0 | 1, so g2 keeps its value. */
	return g2 /= g0 - &g0[0] | g0 != &g0[1];
}
