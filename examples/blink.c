/* Blink: an LED on RB0 (to ground through a resistor) goes on and off
   five times, about 30 ms each way at 4 MHz as zarvo-as optimises it by
   default (a quarter of a second at -O0: the delay is a counted loop, so
   its time is that of the code it becomes), and stays off. The other pins of PORTB stay low outputs.
   In the simulator: five times on, so blinks = 5, and the pin ends low.
   expect: blinks = 5
   expect: last = 0 */
extern char PORTB, TRISB;
char blinks, last;

/* Waits n units of 100 turns of the inner loop: some 1,200 cycles each
   optimised, 10,800 at -O0. */
delay(n)
char n;
{
	char i, j;
	while (n--)
		for (i = 0; i < 4; i++)
			for (j = 0; j < 25; j++)
				;
}

main()
{
	TRISB = 0;
	PORTB = 0;
	for (blinks = 0; blinks < 5; blinks++) {
		PORTB |= 1;
		delay(25);
		PORTB &= 0xFE;
		delay(25);
	}
	last = PORTB;
}
