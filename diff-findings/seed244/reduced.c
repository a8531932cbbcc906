/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 128
   expect: g4 = 0
   expect: g0 = 0 0 254 0 */
int g4;
char g0[4];

main()
{
	register char i1;
	for (i1 = 0; i1 != 2; ++i1)
		--g0[2], g0[g4 & 3] = 0;
	return 128;
}
