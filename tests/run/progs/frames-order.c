/* Local arrays and addresses of locals, reached at run time: an element by
   a run-time index, a pointer stepped both ways, a difference and a
   comparison of two elements. Each address must land where the literal
   translation's does: element 1 just above element 0, the pointer step
   below element 1 on element 0.
   r1: the loop stores v[0] and v[1] and leaves j = 2 (v[1] is not j)
   r2: p = &x[0] + 1 reads x[1] = 7; r3 = &x[1] - &x[0] = 1
   r4: p = &arr[1] - 1 writes arr[0] = 123, arr[1] stays 9
   r5: p < q, p == q - 1, q > p: 1 + 1 + 1 = 3
   expect: r1 = 2
   expect: r2 = 7
   expect: r3 = 1
   expect: r4 = 123 9
   expect: r5 = 3 */
char r1, r2, r3, r5;
char r4[2];

loopidx()
{
	char v[2];
	char j;
	for (j = 0; j < 2; j++)
		v[j] = 0;
	return j + v[0] + v[1];
}

step()
{
	int x[2];
	int *p;
	x[0] = 3;
	x[1] = 7;
	p = &x[0];
	p = p + 1;
	r3 = &x[1] - &x[0];
	return *p;
}

stepdown()
{
	char arr[2];
	char *p;
	arr[0] = 5;
	arr[1] = 9;
	p = &arr[1];
	p -= 1;
	*p = 123;
	r4[0] = arr[0];
	r4[1] = arr[1];
}

order()
{
	char a[3];
	char *p, *q;
	p = &a[0];
	q = &a[1];
	return (p < q) + (p == q - 1) + (q > p);
}

main()
{
	r1 = loopidx();
	r2 = step();
	stepdown();
	r5 = order();
}
