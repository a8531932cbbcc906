/* Button: a push button on RA0 (to +5 V, with a pull-down resistor, so
   the pin reads 1 while it is pressed) and LEDs on PORTB (to ground
   through resistors). The program waits for the button, then lights the
   LED on RB0 and counts 1 to 5 in binary on RB4..RB7, one step about every
   10 ms at 4 MHz, and stops with the LEDs showing 5.
   On the 16F628A, declare CMCON too and set CMCON = 7 first: its
   comparators hold RA0..RA3 at 0 until they are turned off.
   In the simulator, zarvo-run presses the button at cycle 2000:
   args: -i RA0=1@2000
   expect: steps = 6
   expect: shown = 81
   expect: result: 6
   expect: pins: */
extern char PORTA, PORTB, TRISB;
char steps, shown;

/* About 10 ms at 4 MHz. */
pause()
{
	char i;
	for (i = 0; i < 100; i++)
		;
}

main()
{
	PORTB = 0;
	TRISB = 0;
	while ((PORTA & 1) == 0)
		;
	PORTB = 1;
	for (steps = 1; steps <= 5; steps++) {
		PORTB = (steps << 4) | 1;
		pause();
	}
	shown = PORTB;
	return steps;
}
