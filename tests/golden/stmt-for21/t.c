/* Counts i from 0 up to 5 in a loop without a body. */
char i;
main()
{
	for (i = 0; i < 5; i++) ;
}
