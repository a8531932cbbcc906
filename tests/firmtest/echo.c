/* Echo: RA0..RA4 copied to RB0..RB4 for ever. A fixture of the bench's
   own tests: a signal driven into a PORTA pin comes out on the PORTB pin
   of the same number a few cycles later, so what is sent in can be
   measured coming out. */
extern char PORTA, PORTB, TRISB;

main()
{
	TRISB = 0;
	while (1)
		PORTB = PORTA;
}
