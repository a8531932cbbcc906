/* Recursion makes the checked build count the call depth, and the handler
   is counted on top: the interrupt entry takes two levels (its own and a
   run-time routine it may interrupt), isr one. fact(3) goes four levels
   deep with main, so isr and the multiply it calls fit: 4 + 1 (a routine
   of fact) + 1 (the interrupt) + 1 (isr) + 1 (its multiply) = 8.
   The handler turns itself off at the fourth tick, which main waits for.
   expect: bad = 0
   expect: f = 6
   expect: ticks = 4
   expect: sq = 16 */
char bad, f, ticks, sq;

fact(n)
char n;
{
	if (n < 2)
		return 1;
	return n * fact(n - 1);
}

isr()
{
	ticks++;
	sq = ticks * ticks;
#asm
	bcf INTCON,T0IF
#endasm
	if (ticks == 4) {
#asm
	bcf INTCON,T0IE
#endasm
	}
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
	while (ticks != 4) {
		f = fact(3);
		if (f != 6)
			bad++;
	}
}
