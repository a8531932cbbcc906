/* Assigns shifts, sums and products; a - b - c groups from the left. */
char a, b, c;
main()
{
	a = b >> c;
	a = b << c;
	a = b + c;
	a = b - c;
	a = a - b - c;
	a = b * c;
	a = b / c;
	a = b % c;
	a = b + c * a;
}
