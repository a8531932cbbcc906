/* seed 1156 */
char g1;
char g3;
int g2;
int *g4;
int g0[2];

f1(a0, a1, a2)
int a0;
int *a1;
char a2;
{
	register char i0;
	for (i0 = 0; i0 < 2; i0++)
	{
		g1 = g3 | ~g2;
		continue;
	}
	return a2;
}

main()
{
	g4 = g0;
	/* && binds before ||, and g4 equals g0 here, so the pointer test makes this 1 whatever g3
	   holds. */
	g0[1] = g3 && *g4 || g4 < &g0[1];
	if (f1(g2, g4, sizeof(g0) > 255) < (g3 != g0[(g4 - g4) % 2] % *(g4 + 1)))
	{
		switch (7) {
		case 0373:
			g0[sizeof(g1) & g3 & 1] = (0 ^ g2) << (g0[1] > g0[0]);
			if ((*g4 ^ g1) << (g1 ? g0[1] : sizeof(g0)))
				break;
			break;
		case 0xA:
			return 255 ? 91 : 9;
			break;
		/* The selector 7 has no case, so control enters at this default and leaves; case 2 after
		   it is not reached. */
		default:
			break;
		case 2:
			*g4 ^= ~(g0[sizeof(g2) == g3 & 1] % g3);
			g0[g1 % 2] = g2;
		case 010:
			break;
		}
	}
	else
		g2 = g3 << 254 >= (g2 ? g1 : g0[(g0[1] ? 255 : 0) % 2]);
	/* f1 returns its last argument, here 0. */
	return f1(g1 && g3, g4, g0 != g4) >> (1 >= 127);
}
