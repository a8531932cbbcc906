/* Assigns logical, unary and nested conditional expressions to x in turn. */
char a, b, c, d, e, x, y;
main()
{
	x = a || b;
	x = a && b && c;
	x = !a;
	x = ~a;
	x = -a;
	x = c ? x : y;
	x = a ? b : c ? d : e;
	x = a ? b;
	x = 1;
}
