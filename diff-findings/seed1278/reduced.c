/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g3 = 0
   expect: g6 = 254 */
int g3;
char g6;

main()
{
	int *l1;
	l1 = &g3;
	if (*l1)
	{
		;
	}
	else
		g6 = 0xFE;
	return 0;
}
