/* seed 640 */
int g0[8];
int g2;
char g3;
int *g4;
int g1;

f1(a0)
char a0;
{
	register char i0;
	for (i0 = 1; i0; i0--)
	{
		break;
		if (1)
			++g1;
	}
	return (g0[(a0 | 3) % 8] ? g0[7] : *g4) >= !7;
}

main()
{
	/* f1 can read *g4, so this comes first; *(g4 + 1) is then g0[6]. */
	g4 = &g0[5];
	g2 |= 0x9 << 2 ? *g4 % g3 : g1 >> g3;
	{
		switch (g0[f1(-g2) & 7]) {
		case 5:
			break;
		case 0:
			*(g4 + 0) = ~3 >> ++g2;
			--g0[(g2 == g0[1]) % 8];
		/* Case 0 falls through to here, so it also raises g1 and calls f1. */
		case 0xA:
			++g1;
			f1(g0[1] >> g1);
			break;
		}
		g1 = (g0[6] ? *(g4 + 1) : g0[(g4 <= &g0[0]) % 8]) ? -'&' : sizeof(g2);
		g3 = g0[0177 % 8];
	}
	return 7 - (g4[0] ^ g0[8 == g0[2] & 7]);
}
