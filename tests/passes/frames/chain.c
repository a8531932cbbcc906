/* main -> f -> g: g's frame lies below f's argument x and f's local t,
   both in use while g runs. */
char r;
g(y)
char y;
{
	return y + y;
}
f(x)
char x;
{
	char t;
	t = x;
	return g(t + 1) + t;
}
main()
{
	r = f(3);
}
