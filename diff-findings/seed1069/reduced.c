/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 128
   expect: g0 = 0 0 0 0 0 0 0 0
   expect: g1 = 0 0 */
char g0[8];
int g1[2];

main()
{
	register char i1;
	if (g1[1])
		*g0 = 1;
	return 0x80;
}
