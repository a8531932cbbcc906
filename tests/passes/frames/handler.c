/* The handler's frames lie below every frame of main's side. */
char g, h;
work(x)
char x;
{
	char t;
	t = x + 1;
	return t;
}
tick(y)
char y;
{
	return y + 2;
}
isr()
{
	char u;
	u = tick(h);
	h = u;
}
main()
{
	char k;
	k = 3;
	g = work(k);
}
