/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 0
   expect: g3 = 0
   expect: g6 = 0 */
char g0[4];
char *g8;
char g3;
char g6;

main()
{
	char *l1;
	l1 = &g3;
	g8 = g6 != 0 ? g0 : g8;
	return 0;
}
