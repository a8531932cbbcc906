/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g0 = 0 */
int g0[1];

main()
{
	register char i0;
	return g0[0] ? 0 : 1;
}
