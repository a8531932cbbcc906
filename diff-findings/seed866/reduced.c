/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 116
   expect: g1 = 0
   expect: g0 = 0 0 0 */
char g1[1];
int g0[3];

main()
{
	int *l0;
	register char i0;
	l0 = g0;
	if (*l0)
	{
		;
	}
	else
		*g1 = 0;
	return 116;
}
