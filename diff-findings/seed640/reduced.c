/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 7
   expect: g0 = 0 0 0 0 0 0 0 0
   expect: g1 = 1 */
int g0[8];
int g1;

main()
{
	&g0[5];
	g1 = g0[6] ? 0 : 1;
	return 7;
}
