/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g3 = 0
   expect: g0 = 0 0 0 0 0 0 0 0 */
int g3;
int g0[8];

main()
{
	*g0 = g3;
	g3 % 7;
	return 0;
}
