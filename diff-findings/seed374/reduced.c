/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g3 = 1
   expect: g0 = 1 0 0 0 0
   expect: g1 = 0 0 0 0 0 */
char g3;
char g0[5];
int g1[5];

main()
{
	g1[4] = 254 == ++g0[0];
	g3 = g0[g0[0] ? 0 : 1];
	return 0;
}
