/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 255
   expect: g0 = 0 0 0 0 */
int g0[4];

f2(a0, a1)
char a0;
int *a1;
{
	register char i0;
	register char i1;
	return a0;
}

main()
{
	int i0;
	int i1;
	return f2(g0[2] ? 0 : 255, &g0[0]);
}
