/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 7
   expect: g0 = 0 0 0 0 0 */
int g0[5];

main()
{
	int i1;
	switch (0) {
	default:
		if (g0[1])
			return 0;
	}
	return 7;
}
