/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0
   expect: g1 = 0 */
int g0[3];
int g1;

f2(a0, a1)
int a0;
int a1;
{
	char l0;
	if (g0[1])
	{
		++g1;
	}
	else
		;
	return 0;
}

main()
{
	int l0;
	f2(7, 0);
	return 0;
}
