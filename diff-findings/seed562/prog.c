/* seed 562 */
char g0[4];
int g3;
char g5;
int g4;
char g1;
int g2;

f1()
{
	int l0;
	int l1;
	l0 = *(g0 + 2) & 3 ^ g4 << 9;
	l1 = g5 ^ (1 ? g4 : l0);
	g5++;
	--g0[7 != 0xff & 3] != g3 * g1 || ~(g0[2] != g2);
	g0 >= g0;
	return (g1 ^ 011) + '\t';
}

f2(a0)
char *a0;
{
	int l0;
	l0 = 1 << 0xff - *a0;
	f1();
	return 0;
}

f3(a0)
int a0;
{
	int l0;
	l0 = (g0[2] &= g2) * (g1 || 9);
	/* main passes 0 or 1, and -1 / 127 truncates to 0, so g4 becomes 0 and f3 returns 0. */
	g4 = -a0 / 127;
	if (g0[0])
		g2--;
	return g4 & a0 >= 0x62;
}

f4(a0)
int a0;
{
	char l0;
	int i0;
	l0 = !a0 & g0[(g0 <= g0) % 4];
	/* 9 & 2 & 3 is 0, so g0[0] is compared and g2 loses 0 or 1. */
	if (g2 -= g0[9 & 2 & 3] <= a0 + g0[2])
	{
		g0[2] = -g1 != g0[0] > 0;
	}
	else
	{
		i0 = 0;
		/* Each f2 call runs f1, so the five passes raise g5 by five and lower g0[1] by five. */
		while (i0 < 5) {
			i0++;
			f2(8 ? g0 : g0);
		}
	}
	return g2;
}

main()
{
	int i0;
	int i1;
	g0 >= g0;
	i0 = 0;
	do {
		++i0;
		if (~(g0 == g0))
		{
			i1 = 0;
			while (i1 < 1) {
				i1++;
				g0[g0[i0 / g3 & 3] & 3] >>= g0[~i1 % 4] % (g3 >> i0);
				g3 = *(g0 + 3) | 94 ? g4 > 0xFE : -g0[2];
			}
		}
		else
			-(!g3 || f2(9 ? g0 : &g0[2]));
	} while (i0 < 3);
	f3(g3 != 0xFE);
	f4(g0[3] <= 8);
	return g3;
}
