/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 0
   expect: g2 = 255 */
int g1[2];
int g2;

main()
{
	register char i1;
	if (g1[1])
	{
		;
	}
	else
		--g2;
	return 0;
}
