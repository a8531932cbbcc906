/* seed 645 */
int g1[3];
int *g5;
int g0[1];
int g4;
char g3;
char g2[4];

f1(a0, a1, a2)
char a0;
int a1;
char a2;
{
	*(g5 + 1) -= --a0;
	if ((a0-- ? a2 <= 1 : g3--) ^ (*g5 ^ 255 != 1))
		g1[-3 % 3] |= (sizeof(g0) ? 0163 : a0) << g1[1] + 0;
	return ~49;
}

main()
{
	char l0;
	register char i0;
	l0 = 8 * g4 << g2[(254 && g1[1]) % 4] * g1[0];
	g5 = &g1[2];
	/* With g4 = 0 the value is ~0 = -1, which matches no case, so main returns g1[2]. */
	switch (~(g4 << g4)) {
	case 0x6A:
		g3 = sizeof(g2);
		i0 = 0;
		do {
			++i0;
			g1[~l0 % 3] = (1 && 8) <= (i0 ? g4 : 255);
			if (128 - *g5 > g4 ? g3 : !g4)
			{
				--g4;
			}
			else
				break;
		} while (i0 < 2);
		break;
	case 2:
		/* g4 is stored before the comma, so f1 receives the new value; control then falls into
		   case 0. */
		g4 = *g5 >> g0[0] ^ *g5, f1(g4, *(g5 + 1) + 011, g3 || 127);
		f1(7, g4 ? g0[g3 * g5[0] & 0] : 3, 8 ? '\t' : 254);
	case 0:
		g4 ^= --g2[1] || f1(-2, 128 > l0, 0x8);
	}
	return *(g5 + 0);
}
