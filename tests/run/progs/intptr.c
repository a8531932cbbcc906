/* ++ on an int pointer cannot be compiled for this target: the compiler
   marks the place and the program is refused.
   expect: stop: does not assemble: code-generation failure */
int a[2];
int *p;

main()
{
	p = a;
	p++;
}
