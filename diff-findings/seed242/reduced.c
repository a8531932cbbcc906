/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0
   expect: g3 = 0 */
char g0[3];
int g3;

f2(a0)
int a0;
{
	int l0;
	char l1;
	l0 = g0[2];
	a0 = (g3 = l0) ? 0 : 8;
	return 0;
}

main()
{
	char l0;
	f2(1);
	return 0;
}
