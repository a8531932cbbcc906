/* seed 1452 */
int *g5;
char g3;
int g1[1];
int g0[8];
int g2;
int *g4;

main()
{
	register char i0;
	int i1;
	g5 = g5;
	g4 = &g1[0];
	i0 = 0;
	while (i0 < 5) {
		i0++;
		i1 = 0;
		/* The && 0 keeps this loop from running, so g5 is not dereferenced here. */
		while (i1 < 2 && 0) {
			i1++;
			if (--g5[1] && g3 - *g5 << *g4 % g2)
			{
				g3--;
			}
			else
				if (*(g5 + 1) *= 2)
					return g5 < g5;
		}
	}
	++g3;
	switch (254) {
	case 0x49:
		g0[(9 != g2) % 8] = g3;
	case 2:
		break;
	case 6:
		g3 = 1 && 0xF4 ? *g4 <= g1[(*g4 && g2) & 0] : !g2;
		++*(g0 + (0xFE <= 0376) % 8), *g5 |= g2;
	/* 254 has no case, so the switch starts here. */
	default:
		g4 = g4;
		break;
	case 7:
		break;
	}
	/* g4 points to g1[0]; its old value is complemented for the result, then it goes up by one. */
	return ~(*g4)++;
}
