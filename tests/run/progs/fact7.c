/* fact(7) recurses seven levels below main: the function entered at the
   eighth level would leave none for the run-time routines it calls. The
   checked build stops there instead of overwriting the hardware stack.
   build: checked (the unchecked build has no such trap)
   expect: stop: fault (call stack overflow in fact) */
char f;

fact(n)
char n;
{
	if (n < 2)
		return 1;
	return n * fact(n - 1);
}

main()
{
	f = fact(7);
}
