/* main's temporary (k waiting in k + leaf(1)) is in use while leaf runs,
   not while twice runs: twice's frame may lie over it, never over k. */
char g;
leaf(x)
char x;
{
	return x + 1;
}
twice(y)
char y;
{
	return y + y;
}
main()
{
	char k;
	k = g;
	g = k + leaf(1);
	g = twice(k);
}
