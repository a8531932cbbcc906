/* A global the interrupt handler changes is read afresh by main, even in
   straight-line code with no branch between the two reads: start() sets
   TMR0 (no prescaler) 16 counts before its overflow, and the 40 steps
   between the reads of ticks take longer than that.
   target: 16f628a
   expect: changed = 1
   expect: x = 40 */
extern char INTCON, OPTION_R, TMR0;
char ticks, a, b, changed, x;

isr()
{
	ticks++;
	INTCON = INTCON & 251;
}

start()
{
	OPTION_R = 136;
	INTCON = 160;
	TMR0 = 240;
}

stop()
{
	INTCON = 0;
}

main()
{
	start();
	a = ticks;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	x = x + 1;
	b = ticks;
	stop();
	changed = a != b;
}
