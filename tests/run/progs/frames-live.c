/* Compiled frames that lie right above the bytes of the caller live at the
   call, in the cases where a byte of the caller is in use while the
   callee's frame is: a temporary pushed before the call (x + f(y)), the
   temporaries of a later argument while an earlier one already sits in
   the callee's frame, a local whose address goes down two calls, and a
   callee that keeps the software stack (recursive) with a compiled call
   in its arguments, one of them waiting on the stack while it runs. The
   unchecked build: the checked one counts the depth of a program with
   recursion and keeps every function on the software stack.
   args: -u
   pair(x, y) = mix(x, y) = 2x + y; inc(n) = n + 1; down(n) = n + (n-1) + ... + 1 + 1;
   sum2(a, n) = a + n + (n-1) + ... + 1.
   r1 = g1 + inc(g2) + pair(g3, g1) = 3 + 6 + 11 = 20
   r2 = mix(7, g1 + (g2 + (g3 + (g4 + g5)))) = 14 + 3+5+4+2+1 = 29
   r3: poke(&loc, 9) writes loc through two calls: 9 * 2 = 18
   r4 = down(pair(0, inc(g5))) = down(2) = 2 + 1 + 1 = 4
   r5 = down(3) + inc(inc(g5)) * pair(g1, g5) = 7 + 3 * 7 = 28
   r6 = sum2(g1, inc(g4)) = sum2(3, 3) = 3 + 6 = 9
   expect: r1 = 20
   expect: r2 = 29
   expect: r3 = 18
   expect: r4 = 4
   expect: r5 = 28
   expect: r6 = 9 */
char g1, g2, g3, g4, g5;
char r1, r2, r3, r4, r5, r6;

pair(x, y)
char x, y;
{
	char t;
	t = x + x;
	return t + y;
}

mix(x, y)
char x, y;
{
	char t;
	t = x + x;
	return t + y;
}

deep()
{
	return mix(7, g1 + (g2 + (g3 + (g4 + g5))));
}

inc(n)
char n;
{
	char m;
	m = n + 1;
	return m;
}

setp(p, v)
char *p;
char v;
{
	*p = v;
}

poke(p, v)
char *p;
char v;
{
	char w;
	w = v + v;
	setp(p, w);
}

viaptr()
{
	char loc, other;
	loc = 1;
	other = 2;
	poke(&loc, 9);
	return loc + other - 2;
}

one()
{
	char b;
	b = 1;
	return b;
}

down(n)
char n;
{
	if (n == 0)
		return one();
	return n + down(n - 1);
}

sum2(a, n)
char a, n;
{
	if (n == 0)
		return a;
	return sum2(a + n, n - 1);
}

main()
{
	g1 = 3;
	g2 = 5;
	g3 = 4;
	g4 = 2;
	g5 = 1;
	r1 = g1 + inc(g2) + pair(g3, g1);
	r2 = deep();
	r3 = viaptr();
	r4 = down(pair(0, inc(g5)));
	r5 = down(3) + inc(inc(g5)) * pair(g1, g5);
	r6 = sum2(g1, inc(g4));
}
