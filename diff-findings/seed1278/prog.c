/* seed 1278 */
int g3;
char g6;
int g1[5];
int g5;
char g4;
int g2[2];
char g0[2];

main()
{
	char *l0;
	int *l1;
	register char i0;
	l0 = &g0[1];
	/* Both arms are &g3, so the only lasting effect of the condition is ++g6. */
	l1 = ++g6 ? &g3 : &g3;
	if (*(l1 + 0))
	{
		i0 = 0;
		while (i0 < 5) {
			i0++;
			if (--g4)
			{
				l1 = &g3;
			}
			else
				g0[0 / g6 % 2]--;
			++g3;
			g4--;
		}
	}
	else
		g6 = (0xFE ? g3 : 7) | (128 | 3);
	/* The pointer difference is 0, so the result is the equality itself. */
	return g1 - &g1[0] < (g3 == g0[g2[1]++ % 2]);
}
