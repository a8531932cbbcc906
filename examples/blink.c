/* Blink: an LED on RB0 (to ground through a resistor) goes on and off
   five times, about a quarter of a second each way at 4 MHz, and stays
   off. The other pins of PORTB stay low outputs.
   In the simulator: five times on, so blinks = 5, and the pin ends low.
   expect: blinks = 5
   expect: last = 0 */
extern char PORTB, TRISB;
char blinks, last;

/* Waits about n * 10 ms: each unit takes some 10000 cycles. */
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
