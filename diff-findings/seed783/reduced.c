/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g4 = 254
   expect: g1 = 0 0 */
char g4;
char g1[2];

main()
{
	int i1;
	if (g1[1])
		return 0;
	g4 = 254;
	return 0;
}
