/* Timer interrupt: TMR0 counts the instruction cycles through the
   prescaler (1:4), so it overflows every 1024 cycles, about every
   millisecond at 4 MHz. The handler, the function isr, counts the
   overflows; every tenth one it counts a step in `steps`, which main
   shows on PORTB until five steps have passed. In the simulator, zarvo-run
   shows where it ended:
   expect: ticks = 0
   expect: steps = 5
   expect: result: 5 */
extern char INTCON, OPTION_REG, TMR0, PORTB, TRISB;
char ticks, steps;

/* Runs at every TMR0 overflow. It must clear the overflow flag T0IF
   (bit 2 of INTCON), or the interrupt comes straight back. */
isr()
{
	if (++ticks == 10) {
		ticks = 0;
		steps++;
	}
	INTCON &= ~4;
}

main()
{
	/* PORTB all outputs; TMR0 from the instruction clock (T0CS = 0), the
	   prescaler on TMR0 (PSA = 0) at 1:4 (PS = 1); then the TMR0
	   interrupt (T0IE, bit 5) and interrupts as a whole (GIE, bit 7) on,
	   with the overflow flag clear. */
	TRISB = 0;
	OPTION_REG = 0x81;
	TMR0 = 0;
	INTCON = 0xA0;
	while (steps != 5)
		PORTB = steps;
	return steps;
}
