/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g5 = 0
   expect: g3 = 0
   expect: g1 = 0
   expect: g4 = 0
   expect: g6 = 0
   expect: g0 = 1 0 0
   expect: g2 = 0 */
int g5;
char g3;
int g1;
char g4;
char g6;
char g0[3];
char g2;

main()
{
	int l0;
	int i0;
	register char i1;
	l0 = &g0[2] == g0;
	i0 = 0;
	do {
		++i0;
		if (g0[2 <= g0[0 % 3]] &= 0)
			;
		if (g0[0 % 3]++ | 128 | (7 | 3) != 0 <= 0)
		{
			if (g0[(g0[(0 >= g4) % 3] && g4) % 3] += *(g0 + 2) <= g5 > (g6 ? 255 : 9))
				;
		}
		else
			for (i1 = 0; i1 < 2; i1++)
				;
		*(g0 + ~g0[(g0[(0xed ? 0x80 : g0[0 % 3]) % 3] << l0) % 3] % 3) = i0 >> l0 ? g2 | g6 : 255 > l0;
	} while (i0 < 3);
	i0 = 0;
	do {
		++i0;
		;
	} while (i0 < 2);
	return 9 % g3 * (&g0[0] < g0);
}
