/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0
   expect: g1 = 0 0 0
   expect: g4 = 0 */
int g0[1];
int g1[3];
char g4;

main()
{
	&g1[0];
	g4 = g0[0] ? 3 : 0;
	return 0;
}
