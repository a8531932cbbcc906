char g;
main()
{
	int a;
	while (g) {
		g = 1;
