/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 5
   expect: g1 = 129 0 0 */
int g1[3];

main()
{
	g1[g1[1] ? 7 : 0] = 129;
	return 5;
}
