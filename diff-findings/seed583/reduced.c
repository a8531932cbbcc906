/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 7
   expect: g0 = 0 0 128 0 0 0 0 0 */
int g0[8];

f2()
{
	return g0[1] ? 0 : 128;
}

main()
{
	g0[2] = f2();
	return 7;
}
