/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g3 = 1
   expect: g0 = 0 0 */
char g3;
int g0[2];

main()
{
	int i0;
	i0 = 0;
	do {
		++i0;
		g3 |= g0[0] ? 0 : 1;
	} while (i0 < 3);
	return 0;
}
