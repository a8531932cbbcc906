/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 254
   expect: g0 = 0 0 0 0
   expect: g1 = 0 */
int g0[4];
char g1;

f3(a0, a1, a2)
int a0;
int a1;
int a2;
{
	if (g0[0])
		g1 = 1;
	return 0376;
}

main()
{
	return f3(0, 8, 254);
}
