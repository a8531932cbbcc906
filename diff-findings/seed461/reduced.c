/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 8
   expect: g2 = 0 0
   expect: g4 = 7 */
int g2[2];
char g4;

f3(a0, a1, a2)
int a0;
char a1;
int *a2;
{
	int l0;
	register char i0;
	g4 = g2[0] ? 9 : 7;
	return 254;
}

main()
{
	char l0;
	register char i0;
	f3(0, 0, &g2[1]);
	return 8;
}
