/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 0 0 0
   expect: g2 = 0 */
int g1[4];
char g2;

main()
{
	register char i0;
	g1[3] ? (g2 ^= 0x7F) : 0;
	return 0;
}
