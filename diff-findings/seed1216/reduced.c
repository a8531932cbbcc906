/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 254 0 0 0 0 0 0 0 */
int *g5;
int g0[8];
int *g4;

main()
{
	g5 = g0;
	g4 = g5;
	*g4 = *g5 ? 2 : 254;
	return 0;
}
