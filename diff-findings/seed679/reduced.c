/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 */
int g0[2];
int *g6;

main()
{
	int *l0;
	l0 = &g0[1];
	g6 = *l0 ? l0 : &g0[0];
	return 0;
}
