/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g2 = 0
   expect: g0 = 0 0 0 0 */
int g2;
char g0[4];

main()
{
	int i1;
	if (g0[0])
		g2++;
	return 0;
}
