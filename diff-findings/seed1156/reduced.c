/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g2 = 1
   expect: g0 = 0 1 */
int g2;
int *g4;
int g0[2];

main()
{
	g4 = g0;
	g0[1] = g4 < &g0[1];
	g2 = g2 ? 0 : g0[(g0[1] ? 255 : 0) % 2];
	return 0;
}
