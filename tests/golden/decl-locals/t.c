/* Mixes scalar, array, pointer and static locals, then assigns to most of them. */
main()
{
	char c;
	int i;
	char s[10];
	char buf[];
	static int t[4];
	/* register, auto and static without a type each declare an int here. */
	register r;
	auto u;
	static w;
	int *ip, a, b;
	c = 1;
	i = 2;
	s[0] = 3;
	buf = s;
	t[1] = 4;
	r = u;
	w = a + b;
}
