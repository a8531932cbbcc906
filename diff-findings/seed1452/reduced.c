/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 1 */
int g1[1];
int *g4;

main()
{
	g4 = &g1[0];
	switch (254) {
	default:
		g4;
	case 7:
		;
	}
	return (*g4)++;
}
