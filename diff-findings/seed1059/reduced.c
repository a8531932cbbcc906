/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g2 = 0 0 0 0 0 0 0 0
   expect: g0 = 0 */
int g2[8];
int *g8;
int *g7;
int g0[1];

main()
{
	int l0;
	g8 = g2;
	g7 = g8[0] ? g7 : g0;
	return 0;
}
