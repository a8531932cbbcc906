/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 2
   expect: g0 = 0 0 0 0 1 0 0 0 */
char g0[8];

main()
{
	g0[4] = g0[7] ? 0 : 1;
	return 2;
}
