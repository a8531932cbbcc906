/* Counter on PORTB: shows 1, 2, ... 10 in binary on the eight pins of
   PORTB (LEDs to ground through resistors), with a pause between steps,
   then stops. The processor's registers are reached from C by their names;
   zarvo-as finds their addresses and selects the bank of TRISB. In the
   simulator, zarvo-run shows where it ended:
   expect: count = 11
   expect: shown = 10
   expect: result: 11 */
extern char PORTB, TRISB;
char count, shown;

/* About 5 ms per unit of n at 4 MHz. */
pause(n)
char n;
{
	char i;
	while (n--)
		for (i = 0; i < 100; i++)
			;
}

main()
{
	TRISB = 0;
	for (count = 1; count <= 10; count++) {
		PORTB = count;
		pause(20);
	}
	shown = PORTB;
	return count;
}
