/* Comments join text, long names are cut, macros nest. */
char a/*x*/b;
int x; /* starts here
   ends */ int y;
char abcdefghijkl;
#define A B
#define B 5
char arr[A];
char s  /* no semicolon */
char t;
main()
{
	x = 123456789 + abcdefghXYZ
	y = A	+   "a  b" /*$C*/;
	y = 1;
	/*$-C*/x = 2
	y = 3;
}
