/* A program with a compile error is not run.
   expect: stop: does not compile */
main()
{
	x = ;
}
