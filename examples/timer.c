/* Timer interrupt: TMR0 counts the instruction cycles through the
   prescaler (1:4), so it overflows every 1024 cycles, about every
   millisecond at 4 MHz. The handler, the function isr, counts the
   overflows; every tenth one it counts a step in `steps`, which main
   shows on PORTB until five steps have passed. In the simulator, zarvo-run
   shows where it ended:
   expect: ticks = 0
   expect: steps = 5
   expect: result: 5 */
char ticks, steps;

/* Runs at every TMR0 overflow. It must clear the overflow flag, or the
   interrupt comes straight back. */
isr()
{
	if (++ticks == 10) {
		ticks = 0;
		steps++;
	}
#asm
	bcf INTCON,T0IF
#endasm
}

main()
{
	/* PORTB all outputs; TMR0 from the instruction clock, prescaler 1:4;
	   then the TMR0 interrupt and interrupts as a whole on. */
#asm
	bsf STATUS,RP0
	clrf TRISB
	movlw 0x81
	movwf OPTION_REG
	bcf STATUS,RP0
	clrf TMR0
	bcf INTCON,T0IF
	bsf INTCON,T0IE
	bsf INTCON,GIE
#endasm
	while (steps != 5) {
#asm
	movf steps_,W
	movwf PORTB
#endasm
	}
	return steps;
}
