/* seed 421 */
int g5;
int g6;
char g4;
char g2[2];
char g8;
int g0[2];
char g7;
int g3;
char g1[3];

main()
{
	int l0;
	int i0;
	int i1;
	l0 = 0xff;
	{
		char b1;
		b1 = g2 <= &g2[0] && 254;
		i0 = 0;
		do {
			++i0;
			/* An array's address differs from that of its second element, so this test holds on
			   every pass. */
			if (!(g2 == &g2[1]))
			{
				g2[(i0 & g2[(*(g1 + (127 == g5) % 3) /= --b1) & 1]) % 2] = g4 != g2[*(g0 + 0) & 1] | 2 <= g0[--g7 % 2];
			}
			else
				if (152 >= g8 || 8)
					break;
			for (i1 = 2; i1; i1--)
			{
				g2[1] %= (0xFE && g8) << (g1 >= g1);
				*(g1 + i1);
			}
			g1[0] *= ++g5 / ~g6;
		} while (i0 < 4);
	}
	/* g2 <= g2 is 1, so the division leaves g2[0] as it was; 013 is octal for 11. */
	switch (g2[0] /= g2 <= g2) {
	case 013:
		break;
	}
	i0 = 0;
	while (i0 < 3) {
		i0++;
		(254 && g2[-g5 & 1] || g5--) != ~g0[(7 || g8) & 1] + (g8 != g0[010 % 2]);
		--g1[1] * ((1 ^ 1) < (l0 | 255));
		g7++;
	}
	return l0 << g0[(g2[g2[~0x8 % 2] & 1] >= 0200) % 2];
}
