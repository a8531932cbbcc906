/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0
   expect: g2 = 0 */
char g1[1];
int g2;

f1(a0, a1, a2)
int a0;
int *a1;
int a2;
{
	int l0;
	int *l1;
	int i0;
	l0 = 2 % (1 || 0);
	l1 = g1[0] ? &g2 : &g2;
	return 0;
}

f3(a0)
char a0;
{
	int l0;
	char l1;
	return f1(0, &g2, 224);
}

main()
{
	return f3(0);
}
