/* seed 695 */
char g4;
int g1[5];
int g0[4];
int g3;
int g5;
char g2;

f1(a0)
int a0;
{
	char l0;
	register char i0;
	/* A nonzero a0 makes g2 subtract itself, so f1(9) sets it to 0 and the loop below raises it to
	   2. */
	l0 = g0[(g2 -= a0 ? g2 : 8 ^ g5) % 4] - g1[(3 > g3) % 5] & a0;
	128, --g3;
	for (i0 = 0; i0 < 2; i0++)
		if (++g2)
			continue;
	return (g5 && 2) ^ *(g1 + (g2 != l0) % 5);
}

f2(a0)
char a0;
{
	char l0;
	l0 = g5;
	~((g4 *= 3 - g4 ? g5 | g1[4] : -7) / (a0 >= g0[127 >= g2 & 3]));
	return ~(a0 - a0);
}

main()
{
	int i0;
	register char i1;
	i0 = 0;
	while (i0 < 3) {
		i0++;
		i1 = 0;
		do {
			++i1;
			f1(9);
			if (0200)
			{
				if (0xff)
					break;
			}
			else
				f1(g0[3] ^ g1[1]);
			g0[2] = f2(i0 >> 2);
		} while (i1 < 1);
		/* While g4 is 0, f1 takes one from g3 and this loop adds two, so three outer passes bring
		   g3 from 0 to 3. */
		for (i1 = 0; i1 < 2; i1++)
			if (g4)
			{
				g5 = (g0[3] + g2) / (g2 | g5);
			}
			else
				g3++;
		*(g0 + 2) = (g1[0] ? 8 : g0['\0']) <= g1[2];
	}
	return -g0[3] ? g2 : (g3 ? g3 : g3);
}
