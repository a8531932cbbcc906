/* seed 930 */
int g4;
char g1;
char g2;
char *g7;
char g0[3];
int g3;
char g6;
char g5;

main()
{
	int l0;
	l0 = g3 < g5 ^ !g2;
	/* g7 must be set first: the switch reads g7[0] and some cases store through it. */
	g7 = g0;
	--g6;
	if (g0[2])
		switch (g0[(l0 << g7[0]) % 3] % (g2 - g2)) {
		case 0xA:
			break;
		default:
			*(g0 + (2 || 1) % 3) = (254 != sizeof(g1)) / (g6 & 7), l0 /= 1 > 254 || 128 >= l0;
			*g7 |= 111;
			break;
		case 6:
			*g7-- = g1, *g7 %= -(g5 ? 254 : 2);
			break;
		case 2:
			/* g7 still equals g0 here, so this stores 2 in g0[1]. */
			g7[1] = &g0[2] - g0;
			break;
		}
	return (g4 > g4) % 255;
}
