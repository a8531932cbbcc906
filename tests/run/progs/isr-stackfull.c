/* The data leave four bytes of stack on the 16C84 (36 bytes of RAM: 6 for
   the run-time, 2 for the interrupt entry's W and STATUS, 24 here). The
   entry needs seven for the context it saves: the checked build stops at
   the fault trap before it writes any, so `big` keeps its last byte.
   The timer is set up in #asm, as a program may do instead of naming
   the registers from C.
   build: checked (the unchecked build has no such trap)
   expect: stop: fault (software stack ran into the data)
   expect: big = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 77 */
char big[23], ticks;

isr()
{
	ticks++;
#asm
	bcf INTCON,T0IF
#endasm
}

main()
{
	big[22] = 77;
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
