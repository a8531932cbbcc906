/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g1 = 0
   expect: g0 = 0 0 0 0 0 0 0 0 */
int g1;
char g0[8];

main()
{
	g1 += g0[2 & 7] ? 3 : 0;
	return 1;
}
