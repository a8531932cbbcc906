/* seed 1500 */
int g4;
int g2[2];
char g1[4];
int g3;
int g5;
int g0[2];

f1()
{
	int *l0;
	int l1;
	register char i0;
	l0 = 127 ? &g2[1] : g2;
	l1 = g4 % *(g2 + 1) / -*l0;
	i0 = 0;
	do {
		++i0;
		--g3;
	} while (i0 < 4);
	g5 = (g5 & *(l0 + 0)) != (g3 == *l0);
	return l1++ != 127;
}

main()
{
	int l0;
	char l1;
	int i0;
	l0 = *(g1 + 1);
	l1 = g2[1];
	/* Both indices work out to 1. g1[1] gains its low bit if the decremented g0 element is 0, and
	   is then incremented. */
	g1[0x8 < 127 & 3] |= !--g0[l1 & 1], ++*(g1 + (g2 >= g2 & 3));
	switch (g2 != g2) {
	case 24:
		if (f1())
			return (9 ? g0[f1() & 1] : 127) > g1[1 % 4]--;
		break;
	case 7:
		break;
	case 5:
		*(g0 + '\0') = g3;
		break;
	/* g2 != g2 is 0, which has no case, so control starts here and falls into case 1. */
	default:
		/* f1 returns 0 or 1, whose complement is nonzero, so the else call is not reached. */
		if (~(7 ? f1() : 0 >= g1[1]))
		{
			for (i0 = 3; i0; i0--)
			{
				g4 = g2 <= g2;
				l0 = f1(), *(g0 + ((g1[0] ? 127 : g3) & 1)) /= 0377 << g4 ^ g1[i0] << l0;
				--l1;
			}
		}
		else
			f1();
	case 1:
		break;
	}
	return l0;
}
