/* seed 857 */
int g4;
int g5;
int g1;
char g2;
char g0[1];
char g3;

f1(a0)
char a0;
{
	int l0;
	l0 = (g4 = !g4) / (g2 << g0[0]);
	a0 *= g2;
	/* g4 has just become 0 or 1, never 254, so the result is 127 + 52 = 179. */
	return 254 != g4 ? 0x7F + 52 : ~g0[0];
}

f2(a0, a1)
char *a0;
char *a1;
{
	g0[g4 << 8 & 0] -= 255 ? g5 : g2 == g2;
	g0[(sizeof(g1) | g0[0]) % 1] = g5 / (g1 | g4);
	/* Both arms of the mask are 0, so g5 = 0 clears g2 and g0[0]. */
	if (!g5)
		g0[sizeof(g2) & g0[0] & 0] = g2 &= g2 ^ 7 ? sizeof(g2) == 7 : !9;
	return 127;
}

main()
{
	int l0;
	int l1;
	l0 = &g0[0] < g0;
	l1 = !g2--;
	if (g0[0])
		g5 = ~-3;
	g0[f1(g3 % l1) % 1]--;
	{
		g0[g5 + *(g0 + 0) & 0]++;
		*(g0 + 0) -= 2;
		/* f2 returns 127, so the first branch is taken. */
		if (f2(g0, g3 ? g0 : g0))
		{
			if (!((0x9 < g0[(7 || l0) % 1]) << g0[0]))
			{
				g1++;
			}
			else
				--l1;
		}
		else
			if (g3 >> 127 != g0[0])
				return g1 ^ g1 ? f1(242 & 0x7F) : 132 / g4;
	}
	return f2(g0, 0200 ? g0 : g0);
}
