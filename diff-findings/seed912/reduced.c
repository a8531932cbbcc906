/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0
   expect: g6 = 0
   expect: g2 = 0 0 0 0 */
char g0[1];
char g6;
int g2[4];

f2()
{
	int l0;
	l0 = g2[2] ? 2 : 0;
	return g6 = l0;
}

main()
{
	char l0;
	*(g0 + f2()) = 0;
	return 0;
}
