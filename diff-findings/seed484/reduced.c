/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 2
   expect: g4 = 255
   expect: g1 = 0 */
char g4;
char g1[1];

main()
{
	register char i1;
	g1[0] ? 0 : g4--;
	return 2;
}
