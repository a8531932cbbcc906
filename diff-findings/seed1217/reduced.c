/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 */
int g0[3];
int *g5;
int *g4;

main()
{
	int i0;
	g5 = g0;
	g4 = *g0 ? g5 : g4;
	return 0;
}
