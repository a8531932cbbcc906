/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 */
int *g8;
int g0[3];

main()
{
	register char i0;
	g8 = g0;
	if (g8[1])
	{
		--g0[2];
	}
	else
		;
	return 0;
}
