/* seed 1054 */
char g2;
int g6;
int g4;
char g0[4];
char g5;
char *g7;
int g1[8];
int g3;

main()
{
	int *l0;
	int l1;
	int i0;
	l0 = &g4;
	l1 = -(g0[2] ? 1 : 9);
	g7 = &g0[1];
	/* The selector is 1 and there is no default, so this switch does nothing. */
	switch (255 >> 1 && 1) {
	case 0xD0:
		break;
	}
	for (i0 = 0; i0 < 4; i0++)
		switch (g5 = ~g0[g4 % 4] != (8 ? g0[1] : *(g0 + 0))) {
		case 45:
			g5 = (g4 < i0) - (g1[(g3 >= g2) % 8] != 3);
			--g1[7 & 7];
		/* The selector is the 0 or 1 of a != test, so control enters here and falls into 013,
		   which sets g7[1], the same element as g0[2], to 1. */
		default:
			*(g0 + i0) ^= 3 % (*(g7 + 1) || g3);
		case 013:
			8 / 255 > i0 * 3 ? i0 : 0;
			g7[1] = g1 < &g1[7];
		}
	return g6 ^ g0[g3 % 4];
}
