/* ?: chains, the short cuts of && and ||, and ! on values other than 0 and 1.
   expect: y = 2
   expect: z = 20
   expect: t1 = 0
   expect: t2 = 1
   expect: t3 = 1
   expect: t4 = 1
   expect: cnt = 2
   expect: n1 = 0
   expect: n2 = 1
   expect: n3 = 1
   expect: w = 13 */
char x, y, z, t1, t2, t3, t4, cnt, n1, n2, n3, w;

bump()
{
	cnt++;
	return 7;
}

main()
{
	x = 5;
	y = x < 3 ? 1 : x < 6 ? 2 : 3;
	z = x > 9 ? 10 : x == 5 ? (x > 4 ? 20 : 30) : 40;
	t1 = x == 4 && bump();
	t2 = x == 5 || bump();
	t3 = x && bump();
	t4 = x != 5 || bump();
	n1 = !x;
	n2 = !!x;
	x = 200;
	if (!x)
		n3 = 9;
	else
		n3 = !(x - 200);
	w = (x ? 3 : 4) + 10;
}
