/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 8
   expect: g1 = 0 0 */
char g1[2];

main()
{
	{
		char b1;
		(*g1)--;
		g1[g1[1] ? 9 : 0] = 0;
	}
	return 8;
}
