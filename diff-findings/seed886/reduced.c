/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g1 = 0 0
   expect: g0 = 0 0 0 0 */
int g1[2];
char g0[4];

f1(a0)
int a0;
{
	g0[0] = g1[1] ? 1 : 0;
	return 0;
}

main()
{
	f1(0);
	return 1;
}
