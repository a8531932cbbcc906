/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0
   expect: g2 = 255 0 0 */
char g0[3];
int g2[3];

f2(a0, a1)
char *a0;
char a1;
{
	char l0;
	register char i0;
	if (g2[1])
	{
		;
	}
	else
		g2[0]--;
	return 0;
}

main()
{
	char l0;
	register char i0;
	f2(g0, 0);
	return 0;
}
