/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g4 = 0
   expect: g0 = 0 0 */
int g4;
int g0[2];

main()
{
	int i1;
	if (*g0)
		g4 = 0200;
	return 0;
}
