/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 255
   expect: g1 = 0
   expect: g4 = 0 */
char g1[1];
char g4;

f1(a0)
int a0;
{
	char l0;
	if (g1[0])
	{
		g4 = 1;
	}
	else
		;
	return 0;
}

main()
{
	int *l0;
	if (f1(1))
		;
	return 0xff;
}
