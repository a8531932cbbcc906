/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 255
   expect: g5 = 4
   expect: g6 = 0
   expect: g4 = 0
   expect: g2 = 0 0
   expect: g8 = 0
   expect: g0 = 0 0
   expect: g7 = 0
   expect: g3 = 0
   expect: g1 = 0 0 0 */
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
		g2 <= &g2[0];
		i0 = 0;
		do {
			++i0;
			if (g2 == &g2[1])
			{
				g2[g2[(*(g1 + (127 == 0) % 3) /= --b1) & 1] % 2] = 0 != g2[*(g0 + 0) & 1] | 2 <= g0[0 % 2];
			}
			else
				if (152 >= g8)
					;
			for (i1 = 2; i1; i1--)
			{
				g2[1] %= (0xFE && g8) << (g1 >= g1);
				*(g1 + i1);
			}
			g1[0] *= ++g5 / ~g6;
		} while (i0 < 4);
	}
	switch (g2[0] /= g2 <= g2) {
	case 013:
		;
	}
	i0 = 0;
	while (i0 < 3) {
		i0++;
		;
	}
	return l0 << g0[(g2[g2[~0x8 % 2] & 1] >= 0200) % 2];
}
