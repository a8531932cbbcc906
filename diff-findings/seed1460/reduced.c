/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 8
   expect: g1 = 0
   expect: g0 = 0 0 0 0 */
char g1[1];
char g0[4];

f1()
{
	char l0;
	g0[3] = *g1 ? 8 : 0;
	return 8;
}

main()
{
	static char l0;
	return f1();
}
