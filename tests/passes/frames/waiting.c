/* f(a, g(b)): a waits in f's frame while g runs, so g's frame lies below
   f's arguments. */
char r;
g(b)
char b;
{
	return b + 1;
}
f(a, c)
char a, c;
{
	return a - c;
}
main()
{
	r = f(5, g(2));
}
