/* RB0/INT driven by zarvo-run -i. RB0 is low until cycle 1000, then
   changes every 1000 cycles (the drive before the first one holds the
   pin at the other level, 0):
     1000 rise, 2000 fall, 3000 rise, 4000 fall, 5000 rise, 6000 fall,
     7000 rise.
   The handler counts INTF events in `edges` and keeps the level of RB0 it
   reads in `lvl`. Main takes rising edges first (INTEDG, bit 6 of
   OPTION_REG, set): 1000 and 3000, while 2000 falls unseen. After the
   second it turns to falling edges: 4000 and 6000, while 5000 rises
   unseen. Then it waits for a fifth that the rise at 7000 must not give:
   that wait runs out of its budget (over 20000 cycles: each of its 2000
   rounds takes more than 10). `got` has the three waits' results.
   args: -i RB0=1@1000 -i RB0=0@2000 -i RB0=1@3000 -i RB0=0@4000
   args: -i RB0=1@5000 -i RB0=0@6000 -i RB0=1@7000
   expect: edges = 4
   expect: lvl = 1 1 0 0 0
   expect: got = 1 1 0 */
extern char INTCON, OPTION_REG, PORTB;
char edges, lvl[5], got[3];

isr()
{
	if (edges < 5)
		lvl[edges] = PORTB & 1;
	edges++;
	INTCON &= ~2;		/* INTF */
}

/* 1 when `edges` reaches n, 0 when the budget runs out first. */
wait(n)
char n;
{
	char i, j;
	for (i = 0; i < 200; i++)
		for (j = 0; j < 10; j++)
			if (edges == n)
				return 1;
	return 0;
}

main()
{
	/* RB0 is an input after reset (TRISB = 0xFF). */
	OPTION_REG |= 0x40;	/* INTEDG: rising edges */
	INTCON = 0x90;		/* GIE and INTE on, INTF clear */
	got[0] = wait(2);
	INTCON = 0x10;		/* GIE off while the edge changes */
	OPTION_REG &= ~0x40;	/* falling edges */
	INTCON = 0x90;		/* INTF clear, GIE on */
	got[1] = wait(4);
	got[2] = wait(5);
}
