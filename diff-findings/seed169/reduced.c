/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 1
   expect: g1 = 0 0 */
int g1[2];

main()
{
	return 1 | (*g1 ? 255 : 0);
}
