/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 2
   expect: g2 = 0 0
   expect: g0 = 0 0 0 0 0 0 0 0 */
char g2[2];
int *g8;
int g0[8];

main()
{
	g0 > g0 ? g8 : g8;
	if (g2[0])
		return 0;
	return 2;
}
