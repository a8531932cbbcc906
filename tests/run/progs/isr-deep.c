/* fact(4) is five levels deep with main. An interrupt arriving in fact(1)
   (or in a routine it calls) would enter isr at the eighth counted level,
   where the multiply isr calls would overflow the hardware stack: the
   counted build stops at isr's entry instead.
   expect: stop: fault (call stack overflow in isr) */
char f, ticks, sq;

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
	for (;;)
		f = fact(4);
}
