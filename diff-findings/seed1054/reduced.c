/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g4 = 0
   expect: g0 = 3 3 3 0
   expect: g1 = 0 0 0 0 0 0 0 0 */
int g4;
char g0[4];
char *g7;
int g1[8];

main()
{
	int i0;
	g7 = &g0[1];
	for (i0 = 0; i0 < 4; i0++)
		switch (g4) {
		case 45:
			--g1[7];
		default:
			*(g0 + i0) ^= 3 % (*(g7 + 1) || 0);
		}
	return 0;
}
