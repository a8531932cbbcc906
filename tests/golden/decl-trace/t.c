/* Declares one automatic and one static local in a main() without statements. */
main()
{
	int a;
	static char b[2];
}
