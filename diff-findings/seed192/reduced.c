/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 0 0 0 0 0 */
char g0[8];
char *g4;
char *g3;

main()
{
	int i0;
	g4 = g0;
	g3 = g4[0] ? g3 : &g0[1];
	return 0;
}
