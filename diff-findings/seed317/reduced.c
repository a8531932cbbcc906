/* Found by the differential tester (tests/diff).
   target: 16f84
   expect: result: 0
   expect: g0 = 0
   expect: g1 = 0
   expect: g2 = 0 0 0 0 */
char g0[1];
char *g5;
int g1[1];
int g2[4];

f1(a0, a1, a2)
int *a0;
char a1;
int a2;
{
	register char i0;
	i0 = 0;
	while (i0 < 4 && 128) {
		i0++;
		if (g1[0])
			continue;
		g5 = g0;
	}
	return 0;
}

main()
{
	int *l0;
	register char i0;
	l0 = &g2[1];
	switch (f1(l0, 0, 0)) {
	case 6:
		;
	}
	return 0;
}
