/* seed 1203 */
int g0[4];
int g2;
int g3;
char g1[3];
char g4;

f1()
{
	int l0;
	l0 = g0[2] = 127 & g4;
	/* 254 matches no case and there is no default, so g3, g4 and g1 stay as they are. */
	switch (254) {
	case 5:
	case 0:
		g3 = (g3 | l0) ^ g0[0];
		++g4;
		break;
	case 0xA:
		g1[2]--;
		7 % '\t' - l0;
	}
	return (g0[1] = g4) + g2;
}

f2(a0)
int a0;
{
	char l0;
	l0 = &g0[3] >= g0;
	g1[(3 + g3) % 3]--;
	return --g0[(a0 | g4) % 4] - (g2 > a0);
}

f3(a0)
int a0;
{
	char l0;
	l0 = g1[2];
	f2(g1[-2 % 3] ? g3 : g3);
	return f2(g0[2] >= g0[g4 == a0 & 3]);
}

main()
{
	char l0;
	char l1;
	int i0;
	l0 = g4;
	l1 = ++g4;
	g3 = g0[g4 + 2 & 3], f1();
	/* --g4 undoes the earlier ++g4 before f3 runs. l0 holds that starting value, so g2 gets f3's
	   result unless it was 254. */
	if (g2 = f3(--g4) * (l0 != 254))
		switch (f1()) {
		case 010:
		case 9:
			break;
		case 3:
			f3(l1 | 255);
			for (i0 = 0; i0 != 4; ++i0)
				f2(i0);
			break;
		case 0:
			g0[0];
			break;
		default:
			break;
		}
	g4;
	return f1();
}
