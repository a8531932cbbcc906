/* A TMR0 interrupt counts overflows of the timer (every 256 cycles with
   the prescaler on the watchdog); main waits for five of them.
   expect: ticks = 5 */
char ticks;

isr()
{
	ticks++;
#asm
	bcf INTCON,T0IF
#endasm
}

main()
{
#asm
	bsf STATUS,RP0
	bcf OPTION_REG,T0CS
	bsf OPTION_REG,PSA
	bcf STATUS,RP0
	clrf TMR0
	bcf INTCON,T0IF
	bsf INTCON,T0IE
	bsf INTCON,GIE
#endasm
	while (ticks != 5)
		;
}
