/* seed 1408 */
int g3;
char g2;
int g1[2];
char *g6;
int g5;
int g4;
char g0[1];

main()
{
	char l0;
	int l1;
	l0 = sizeof(g3);
	l1 = g0[g2 % g5 & 0] < g0[0] != g0[g3 % 1];
	g6 = &g0[0];
	g1[(g0[(8 ? g0[0] : g5) & 0] & g1[(1 ? g5 : 0xff) & 1]) % 2] -= g1[0];
	l1++;
	switch ((g2 ? g2 : g3) && g2 < *g6) {
	case 010:
		g4 += !(l1 <= *(g0 + (g1[(254 || 3) & 1] ^ g1[0]) % 1));
		--l1;
		break;
	/* The && selector is 0 or 1, so control comes here, past cases 8 and 7, and g3, g4 and g0 stay
	   unchanged. */
	default:
		break;
	case 7:
		g3 ^= 0xFE / sizeof(g3) | *g6;
		*g6 = g3 + g1[0] - (g0[(3 < g5) % 1] - g2);
		break;
	}
	/* With g1[0] at 0, this asks whether 1 < (g2 == g4), which is 0. */
	return (g1[0] ? g4 : 1) < (g2 == g4);
}
