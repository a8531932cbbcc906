/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g3 = 0
   expect: g0 = 0 0 0 0 */
char *g5;
char g3;
char g0[4];

main()
{
	char l0;
	g5 = g0;
	*g5 ? (g3 = 1) : 0;
	return 0;
}
