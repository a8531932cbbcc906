/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 255
   expect: g0 = 0 0 0 0 0 0 0 0
   expect: g2 = 0 */
int g0[8];
char g2;

f1()
{
	int *l0;
	g2 = g0[3] ? 1 : 0;
	return 8;
}

main()
{
	char *l0;
	f1();
	return 0377;
}
