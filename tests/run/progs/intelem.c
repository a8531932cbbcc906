/* ++ and -- on an int reached through an int pointer step the int by one
   (stepping the pointer itself cannot be compiled: intptr.c).
   expect: a = 6 1
   expect: b = 0 9
   expect: r1 = 3
   expect: r2 = 6
   expect: r3 = 1 */
int a[2];
int b[2];
int *q;
int r1, r2, r3;

bump(p)
int *p;
{
	p[0]++;
	--p[1];
}

main()
{
	q = a;
	a[0] = 5;
	a[1] = 3;
	q[1]++;
	q[1]--;
	r1 = q[1]--;
	r3 = --q[1];
	++*q;
	r2 = q[0]--;
	++q[0];
	b[0] = 255;
	b[1] = 10;
	bump(b);
}
