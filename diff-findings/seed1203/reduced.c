/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 0
   expect: g4 = 0 */
int g0[4];
char g4;

f1()
{
	int l0;
	return (g0[1] = g4) + 0;
}

main()
{
	char l0;
	return f1();
}
