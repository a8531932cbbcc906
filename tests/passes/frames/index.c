/* A local array indexed at run time: element i at &v[0] + i. */
char g;
fill(n)
char n;
{
	char v[3];
	char i;
	i = n;
	v[i] = 5;
	return v[0];
}
main()
{
	g = fill(2);
}
