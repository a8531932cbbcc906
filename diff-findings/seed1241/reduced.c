/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 0 0 0 */
int g0[4];

main()
{
	register char i0;
	i0 = 0;
	while (i0 < 2) {
		i0++;
		if (g0[0])
			break;
		return 0;
	}
	1;
}
