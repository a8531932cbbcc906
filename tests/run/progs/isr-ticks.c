/* A TMR0 interrupt counts overflows of the timer (every 256 cycles with
   the prescaler on the watchdog); main waits for five of them.
   expect: ticks = 5 */
extern char INTCON, OPTION_REG, TMR0;
char ticks;

isr()
{
	ticks++;
	INTCON &= ~4;	/* T0IF */
}

main()
{
	/* TMR0 from the instruction clock (T0CS, bit 5, clear), the prescaler
	   on the watchdog (PSA, bit 3); then T0IE and GIE on, T0IF clear. */
	OPTION_REG = 0xDF;
	TMR0 = 0;
	INTCON = 0xA0;
	while (ticks != 5)
		;
}
