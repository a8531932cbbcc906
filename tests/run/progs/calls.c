/* Arguments and calls six levels below main, the deepest the hardware
   stack allows: the startup's call, main, f1 .. f6 and the routine f6 calls.
   Distinct weights catch arguments passed in the wrong order.
   expect: r = 56
   expect: z = 3 */
char r, z;

f6(a, b, c)
char a, b, c;
{
	return a * 4 + b * 2 + c;
}

f5(a, b)
char a, b;
{
	return f6(a, b, 1) + 1;
}

f4(a)
char a;
{
	return f5(a, a + 1) + 1;
}

f3(a, b)
char a, b;
{
	return f4(a - b) + 1;
}

f2(a)
char a;
{
	return f3(a, 2) + 1;
}

f1(a, b, c, d)
char a, b, c, d;
{
	return f2(a + b + c + d) + 1;
}

none()
{
	return 3;
}

main()
{
	r = f1(1, 2, 3, 4);
	z = none();
}
