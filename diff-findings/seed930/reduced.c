/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 */
char *g7;
char g0[3];

main()
{
	int l0;
	g7 = g0;
	if (g0[2])
		switch (0) {
		default:
			*g7 |= 111;
		}
	return 0;
}
