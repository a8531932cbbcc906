/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 5 0 0 0 */
char *g5;
char g0[4];

main()
{
	register char i0;
	g5 = &g0[1];
	for (i0 = 5; i0; i0--)
	{
		i0 >> g0['\0']++;
		g5[0] = 0;
	}
	return 0;
}
