/* Recursion makes the checked build count the call depth, and the handler
   is counted on top: the interrupt entry takes two levels (its own and a
   run-time routine it may interrupt), isr one. fact(3) goes four levels
   deep with main, so isr and the run-time routines it calls (multiply,
   push, pop) fit: 4 + 1 (a routine of fact) + 1 (the interrupt) + 1 (isr)
   + 1 (its routine) = 8.
   The handler turns itself off at the fourth tick, which main waits for.
   expect: bad = 0
   expect: f = 6
   expect: ticks = 4
   expect: sq = 16 */
extern char INTCON, OPTION_REG, TMR0;
char bad, f, ticks, sq;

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
	if (ticks == 4)
		INTCON &= ~0x20;	/* T0IE */
}

main()
{
	/* TMR0 from the instruction clock (T0CS, bit 5, clear), the prescaler
	   on the watchdog (PSA, bit 3); then T0IE and GIE on, T0IF clear. */
	OPTION_REG = 0xDF;
	TMR0 = 0;
	INTCON = 0xA0;
	while (ticks != 4) {
		f = fact(3);
		if (f != 6)
			bad++;
	}
}
