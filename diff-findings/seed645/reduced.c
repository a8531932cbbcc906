/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g1 = 0 0 0
   expect: g4 = 0
   expect: g2 = 0 0 0 0 */
int g1[3];
int *g5;
int g4;
char g2[4];

f1(a0, a1, a2)
char a0;
int a1;
char a2;
{
	;
}

main()
{
	g5 = &g1[2];
	switch (~g4) {
	case 2:
		;
	case 0:
		--g2[1] || f1(2, 128 > 0, 0x8);
	}
	return *(g5 + 0);
}
