/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0 127 0 */
int g0[3];

main()
{
	g0[1] |= *(g0 + 0) ? 2 : 0177;
	return 0;
}
