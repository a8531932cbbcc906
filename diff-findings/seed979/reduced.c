/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 9 0 0 0 0 */
int g0[5];
int *g4;

main()
{
	int i1;
	g4 = g0;
	i1 = 0;
	while (i1 < 2) {
		i1++;
		if (g0[3])
			continue;
		*g4 = '\t';
	}
	return 0;
}
