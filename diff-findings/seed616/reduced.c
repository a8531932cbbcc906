/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 0 */
char g1[2];

f1(a0, a1)
char a0;
char *a1;
{
	int l0;
	if (g1[0])
		g1[0] = 1;
	return 255;
}

main()
{
	int l0;
	f1(0, g1);
	return 0;
}
