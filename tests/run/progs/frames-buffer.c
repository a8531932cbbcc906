/* A local buffer filled and read through a pointer argument two calls
   down, stepped down from its top, the arrays of two functions whose
   frames overlay, and a local written through its address two calls down.
   fill(a, 4, 10) writes 10 11 12 13: r6 = a[3] = 13, r7 = sum = 46
   r8: a[] stepped down from the top: 13 - 12 + 11 = 12 (i = 3, 2)
   r9 = first() + second() = (5 + 6 + 7) + (1 * 2 * 3) = 24
   r10: twice(&loc) two calls down: loc = 4 * 2 * 2 = 16
   expect: r6 = 13
   expect: r7 = 46
   expect: r8 = 12
   expect: r9 = 24
   expect: r10 = 16 */
char r6, r7, r8, r9, r10;

put(p, n, v)
char *p;
char n, v;
{
	char i;
	for (i = 0; i < n; i++)
		p[i] = v + i;
}

fill(p, n, v)
char *p;
char n, v;
{
	put(p, n, v);
}

sum(p, n)
char *p;
char n;
{
	char i, s;
	s = 0;
	for (i = 0; i < n; i++)
		s = s + p[i];
	return s;
}

buffer()
{
	char a[4];
	char *p;
	char i, t;
	fill(a, 4, 10);
	r7 = sum(a, 4);
	p = &a[3];
	t = *p;
	for (i = 3; i > 1; i--) {
		p--;
		if (i == 3)
			t = t - *p;
		else
			t = t + *p;
	}
	r8 = t;
	return a[3];
}

first()
{
	char b[3];
	char i, s;
	for (i = 0; i < 3; i++)
		b[i] = i + 5;
	s = 0;
	for (i = 0; i < 3; i++)
		s = s + b[i];
	return s;
}

second()
{
	char c[3];
	char i, m;
	for (i = 0; i < 3; i++)
		c[i] = i + 1;
	m = 1;
	for (i = 0; i < 3; i++)
		m = m * c[i];
	return m;
}

dbl(p)
char *p;
{
	*p = *p + *p;
}

twice(p)
char *p;
{
	dbl(p);
	dbl(p);
}

viaptr()
{
	char loc;
	loc = 4;
	twice(&loc);
	return loc;
}

main()
{
	r6 = buffer();
	r9 = first() + second();
	r10 = viaptr();
}
