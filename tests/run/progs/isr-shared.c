/* A global that main and the handler both change: main's count + 1 is a
   load, an add and a store, and a tick between them would be lost, so
   main holds interrupts off around it with single instructions in #asm
   (an interrupt accepted while bcf runs returns with GIE set, hence the
   test and the loop). Every increment then lands: count ends 200 above
   the handler's own ticks (mod 256), however many ticks there were.
   expect: result: 200
   expect: i = 200 */
extern char INTCON, OPTION_REG;
char count, ticks, i;

isr()
{
	count = count + 1;
	ticks++;
	INTCON &= ~4;		/* T0IF */
}

main()
{
	OPTION_REG = 0xDF;	/* TMR0 from the instruction clock, no prescaler */
	INTCON = 0xA0;		/* T0IE and GIE */
	for (i = 0; i < 200; i++) {
#asm
gie_off	bcf INTCON,GIE
	btfsc INTCON,GIE
	goto gie_off
#endasm
		count = count + 1;
#asm
	bsf INTCON,GIE
#endasm
	}
	INTCON = 0;
	return count - ticks;
}
