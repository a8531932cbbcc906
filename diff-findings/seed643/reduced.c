/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 254
   expect: g0 = 0 0 0 0 0 */
char g0[5];
char *g6;
char *g7;

main()
{
	register char i0;
	g7 = g0[3] ? g0 : g6;
	return 254;
}
