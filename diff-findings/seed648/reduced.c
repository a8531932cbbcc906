/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g0 = 0 0 0 0 0 0 0 0 */
char g0[8];

main()
{
	register char i1;
	if (*g0)
		return 0;
	return 1;
}
