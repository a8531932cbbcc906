/* Compiled frames: arguments stored straight into the callee's frame, an
   argument that waits in it while other calls run (add3 with twice in its
   arguments), frames that overlay, a local array reached through a
   pointer, a local whose address a callee writes through, and a recursive
   function that keeps the software stack with its callee.
   add3(a, b, c) = 4a + 2b + c, twice(x) = 2x.
   expect: r1 = 47
   expect: r2 = 22
   expect: r3 = 28
   expect: r4 = 18
   expect: r5 = 8
   expect: r6 = 20 */
char r1, r2, r3, r4, r5, r6;

add3(a, b, c)
char a, b, c;
{
	char t;
	t = a * 4 + b * 2;
	return t + c;
}

twice(x)
char x;
{
	char y;
	y = x + x;
	return y;
}

nest(p, q)
char p, q;
{
	return add3(p, twice(q), add3(1, p, q));
}

arr()
{
	char a[4];
	char *p;
	char i, s;
	p = a;
	for (i = 0; i < 4; i++)
		*p++ = i * 3;
	s = 0;
	for (i = 0; i < 4; i++)
		s += a[i];
	return s;
}

setv(ptr, v)
char *ptr;
char v;
{
	*ptr = v;
}

viaptr()
{
	char loc;
	setv(&loc, 7);
	return loc + 1;
}

dbl(n)
char n;
{
	return n + n;
}

sumdown(n)
char n;
{
	if (n == 0)
		return 0;
	return dbl(n) + sumdown(n - 1);
}

main()
{
	r1 = nest(3, 5);
	r2 = add3(twice(1), twice(2), twice(3));
	r3 = twice(add3(3, 1, 0));
	r4 = arr();
	r5 = viaptr();
	r6 = sumdown(4);
}
