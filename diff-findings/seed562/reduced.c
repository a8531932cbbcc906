/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 0
   expect: g2 = 0 */
char g0[4];
int g2;

f3(a0)
int a0;
{
	int l0;
	if (g0[0])
		g2--;
	return 0;
}

main()
{
	f3(0);
	return 0;
}
