/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 2
   expect: g6 = 1 */
int g6;

main()
{
	g6++;
	return g6 ? 2 : 0xff;
}
