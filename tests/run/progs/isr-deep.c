/* fact(4) is five levels deep with main. An interrupt arriving in fact(1)
   (or in a routine it calls) would enter isr at the eighth counted level,
   where the multiply isr calls would overflow the hardware stack: the
   counted build stops at isr's entry instead.
   build: checked (the unchecked build has no such trap)
   expect: stop: fault (call stack overflow in isr) */
extern char INTCON, OPTION_REG, TMR0;
char f, ticks, sq;

fact(n)
char n;
{
	if (n < 2)
		return 1;
	return n * fact(n - 1);
}

isr()
{
	ticks++;
	sq = ticks * ticks;
	INTCON &= ~4;	/* T0IF */
}

main()
{
	/* TMR0 from the instruction clock (T0CS, bit 5, clear), the prescaler
	   on the watchdog (PSA, bit 3); then T0IE and GIE on, T0IF clear. */
	OPTION_REG = 0xDF;
	TMR0 = 0;
	INTCON = 0xA0;
	for (;;)
		f = fact(4);
}
