/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g1 = 0 0 */
int g1[2];

main()
{
	int l1;
	return g1[0] ? 0 : 1;
}
