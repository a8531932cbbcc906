/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 */
int g1[1];

main()
{
	int i0;
	if (g1[0])
		return 1;
	return 0;
}
