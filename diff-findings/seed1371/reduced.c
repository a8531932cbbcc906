/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g6 = 0
   expect: g5 = 255
   expect: g3 = 255
   expect: g1 = 0 0 0
   expect: g2 = 0
   expect: g4 = 0
   expect: g7 = 1
   expect: g0 = 0 1 0
   expect: g8 = 0 */
char g6;
int g5;
char g3;
int g1[3];
int g2[1];
char g4;
char g7;
int g0[3];
int g8;

main()
{
	int l0;
	register char i0;
	int i1;
	l0 = 7 <= 0;
	(0 <= 255 < (g2[0] | 0)) / (g2[0] | g2[2 & 0]);
	for (i0 = 0; i0 < 3; i0++)
		for (i1 = 0; i1 < 3; i1++)
			if (g8)
			{
				(*(g1 + (g7 = g0 >= g0 ? 0 & 128 : 127 >= g2[0]) % 3) & 0) <= 7;
			}
			else
				g7 = g1 <= g1;
	if (((g7 |= -9 != g0[128 / 0x1F % 3]++) ? -g4 : (g3 ? g1[g3 % 3] : g7)) ? (l0 < g4) - (*(g2 + 0) == g6) : (g4 != 1 ? ~7 : 3 == g4))
		for (i0 = 0; i0 != 3; ++i0)
			;
	return g2[!g6 % 1] || g3 ? g2[*(g2 + ((g2[0] | 127) & 0)) != g4 & 0] : -g1[(g5 = --g3) % 3];
}
