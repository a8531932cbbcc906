/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 7
   expect: g2 = 0 0
   expect: g0 = 0 */
char g2[2];
char g0[1];

main()
{
	register char i1;
	g2[0] ? ++g0[0] : 0;
	return 7;
}
