/* f(g, g + h(3)): while h runs, a sits in f's frame and main's
   temporary (g waiting for the sum) on main's side; f's frame lies
   below that temporary, h's below f's arguments. */
char g, r;
h(c)
char c;
{
	return c + 1;
}
f(a, b)
char a, b;
{
	return a - b;
}
main()
{
	r = f(g, g + h(3));
}
