/* A compare whose left operand waits in a frame slot: the constant added
   to the right operand must not leave the sum in W, where the compare
   reads the left one (found by the differential tester, seed 14142).
   target: 16f84
   expect: result: 0
   expect: g2 = 0
   expect: g5 = 0
   expect: g0 = 0 0 0 0 0
   expect: g1 = 0 0 0 0
   expect: g4 = 0
   expect: g3 = 0
   expect: ok = 1 */
int g2[1];
char g5;
int g0[5];
int *g6;
char g1[4];
char g4;
int *g7;
int g3;
char ok;

f1(a0, a1)
int a0;
char *a1;
{
	int l0;
	return 0;
}

main()
{
	char l0;
	int l1;
	register char i0;
	register char i1;
	254 & g2[g2['\0'] % 1] ? &g0[4] : &g0[4];
	g2[0 % 1] &= (0 >= 0) << (0 < 0xFE);
	switch (*(g2 + 0) ? 8 ^ 255 : g0[0 % 5] == 0) {
	case 2:
		i0 = 0;
		do {
			++i0;
			for (i1 = 0; i1 < 3; i1++)
				f1(i1 ^ sizeof(g1), g1);
			if (((g4 &= f1(g3 + i0, &g1[1]) < (i0 != 0xe1)) != (g5 == g5)) - (g2[0] ? 9 / '&' : (127 ? g2[0] : 7)))
				g4 %= (*(g7 + 0))++ ^ 3;
		} while (i0 < 3);
	case 010:
		--*(g6 + 1);
	}
	for (i0 = 1; i0; i0--)
		g7 = &g1[0] != &g1[1] ? &g0[1] : &g0[2];
	ok = g7 == &g0[1];
	return f1(9, g1);
}
