/* examples/timer.c with the prescaler at 1:8 instead of 1:4: TMR0
   overflows every 2048 cycles, so the steps on PORTB come at half the
   rate. The bench's period test of the 1:4 timing must fail on it. */
extern char INTCON, OPTION_REG, TMR0, PORTB, TRISB;
char ticks, steps;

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
	TRISB = 0;
	OPTION_REG = 0x82;
	TMR0 = 0;
	INTCON = 0xA0;
	while (steps != 5)
		PORTB = steps;
	return steps;
}
