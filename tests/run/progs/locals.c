/* Locals in loop bodies, in a switch and in nested blocks, with return,
   break and continue from inside them: the stack must end balanced.
   expect: a = 6
   expect: b = 14
   expect: c = 3
   expect: k = 8
   expect: d = 22 */
char a, b, c, k, d;

inner(n)
char n;
{
	char x;
	x = n;
	if (n > 2) {
		char y;
		y = x + 1;
		if (y > 5) {
			char z;
			z = y * 2;
			return z;
		}
		return y;
	}
	return x;
}

main()
{
	char i;
	for (i = 0; i < 3; i++) {
		char t;
		t = i + 1;
		a += t;
	}
	i = 0;
	while (i < 10) {
		char u, v;
		u = i;
		v = u * u;
		b += v;
		i++;
		if (i == 2) {
			char w;
			w = 1;
			continue;
		}
		if (i == 4) {
			char q;
			q = 2;
			break;
		}
	}
	switch (b) {
	case 14: {
		char s;
		s = 3;
		c = s;
		break;
	}
	default:
		c = 99;
	}
	switch (c) {
		char m;
	case 3:
		m = 8;
		k = m;
	}
	d = inner(1) + inner(4) + inner(7);
}
