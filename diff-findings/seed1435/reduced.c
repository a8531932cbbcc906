/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 0 255 */
int *g6;
int g1[3];

main()
{
	g6 = &g1[1];
	g1[(g6[1] ? 0 : 0200) % 3]--;
	return 0;
}
