char a, b[4];
char n;
main()
{
	++(a + b);
	5++;
	a = &b;
	a = &main;
	a = &5;
	a = n[1];
	a = 5[1];
	a = $;
	a = +a;
	a = u;
	f(1);
	a = f;
	a = (a, b);
	a = b[1;
	a = 1;
}
