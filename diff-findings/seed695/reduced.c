/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 3
   expect: g1 = 0 0 0 0 0
   expect: g0 = 0 0 0 0 */
int g1[5];
int g0[4];

main()
{
	*g0 = g1[0] ? 8 : '\0';
	return 3;
}
