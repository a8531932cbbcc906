/* seed 484 */
int g0[8];
char g4;
int g5;
int g3;
char g1[1];
int g2;
int g6;

main()
{
	int l0;
	int *l1;
	int i0;
	register char i1;
	l0 = (128 <= g4) - (8 ? g1[0] : g6);
	l1 = &g2;
	i0 = 0;
	do {
		++i0;
		for (i1 = 0; i1 < 2; i1++)
		{
			!((0xFE || sizeof(g2)) << (010 << 9));
			/* The difference is 0, so case 0 is chosen on every pass. */
			switch (g0 - g0) {
			case 0xA9:
				!((i0 > 83) % (i0 ^ g1[0]));
			case 7:
				break;
			case 0:
				break;
			default:
				break;
			case 1:
				++g6, g4 = g0[i1] << 1 | l1[0] & i1;
				if ((*l1)-- >> -'\t')
					break;
				break;
			}
			/* i0 is at least 1 here, so a nonzero g1[0] loses i0; a zero one loses the old g4, and
			   only then does g4 drop. */
			g1[0] -= g1[0] ? (i0 ? i0 : 128) : g4--;
		}
	} while (i0 < 3);
	return 2 == g4 != g0[(g6 = 0377 ^ *l1 || g2) & 7];
}
