/* seed 563 */
int g2;
int g0[3];
int g1;

f1(a0, a1, a2)
int a0;
int a1;
int a2;
{
	char l0;
	l0 = g0[2] != a2 ^ (127 ? g1 : 1);
	a1--;
	;
	return -g1 <= (g0[7 / 254 % 3] <= a2);
}

f2(a0, a1)
int a0;
int a1;
{
	char l0;
	l0 = a1;
	if (g0[1])
	{
		++g1;
	}
	else
		l0 &= *(g0 + (g2 || l0) % 3) * g0[g1 % 3] << ~g0[0];
	/* The increment comes before the shift: g0[0] = 0 becomes 1 and the result is 8. */
	return ++g0[0] << 3;
}

f3(a0)
int a0;
{
	if (g0[2]++)
	{
		g1 = a0;
	}
	else
		--*(g0 + (a0 == sizeof(g1)) % 3);
	return a0 && g0[g2 % 3] ? g2 : f1(g0[2] > 3, g2 - g2, g2);
}

main()
{
	int l0;
	register char i0;
	l0 = g2 / g0[1] - (2 || g1);
	i0 = 0;
	while (i0 < 4) {
		i0++;
		/* l0 & 8 is 0 or 8, so the store goes to g0[0] or g0[2]; g1 drops by one each pass. */
		l0 |= f1(*(g0 + (l0 & 8) % 3) = --g1 == (3 ? g0[1] : l0), sizeof(g1) / 3, l0);
	}
	/* 127 | 1 is nonzero, so || gives 1 without running ++l0, and case 1 is chosen. */
	switch (127 | 1 || ++l0) {
	case 010:
		break;
		f3(g0[(*(g0 + 1) & g2) % 3] ? g0[l0 % 3] : 128);
		break;
	default:
		break;
	case 0xA:
		++g0[(0x80 ? l0 : 7) % 3];
		f3(l0 & 254);
		break;
	case 013:
		g1 |= l0 - g0[2] ^ g1;
		break;
	case 1:
		break;
	}
	f2(7 != 9, g2 ^ g0[f1(g1, -g0[2 % 3], l0 & 255) % 3]);
	return (g2 | g1) != 7;
}
