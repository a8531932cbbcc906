/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g5 = 0
   expect: g0 = 0 */
int g5;
char g0[1];

main()
{
	int l1;
	if (g0[0])
		g5 = 3;
	return 0;
}
