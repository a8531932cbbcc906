/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 1 0 */
int g0[2];

main()
{
	--g0[0];
	switch (0) {
	default:
		*g0 /= 0377;
	}
	return 0;
}
