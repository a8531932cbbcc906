/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 255
   expect: g0 = 0 0 0 */
char g0[3];
char *g7;
char *g8;

f1(a0, a1)
char a0;
char a1;
{
	int l0;
	g7[1];
	g8 = g7;
	return 0xff;
}

main()
{
	static char l0;
	g7 = g0;
	f1(3, 0);
	return 255;
}
