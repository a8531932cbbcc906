/* Counter on PORTB: shows 1, 2, ... 10 in binary on the eight pins of
   PORTB (LEDs to ground through resistors), with a pause between steps,
   then stops. In the simulator, zarvo-run shows where it ended:
   expect: count = 11
   expect: result: 11 */
char count;

/* About 5 ms per unit of n at 4 MHz. */
pause(n)
char n;
{
	char i;
	while (n--)
		for (i = 0; i < 100; i++)
			;
}

/* Makes PORTB an output and writes v to it. The processor's registers are
   reached through inline assembler; the code must end in bank 0. */
portb(v)
char v;
{
	v;
#asm
	mov W, _primary
	bsf STATUS,RP0
	clrf TRISB
	bcf STATUS,RP0
	movwf PORTB
#endasm
}

main()
{
	for (count = 1; count <= 10; count++) {
		portb(count);
		pause(20);
	}
	return count;
}
