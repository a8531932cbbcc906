/* The handler's compiled frames lie above main's: a TMR0 interrupt every
   256 cycles runs isr, calc and mix with locals and arguments in compiled
   frames while main's work keeps its own in compiled frames; both is
   called from both sides and keeps the software stack. An overlap shows
   as a wrong sum in main (work(10, 3) = 30 + 45 = 75) or in hsum:
   calc(n, both(n)) = ((3n + n + 1) ^ 1) = 4n for n = 1..5, 60 in all.
   expect: ticks = 5
   expect: hsum = 60
   expect: bad = 0 */
extern char INTCON, OPTION_REG;
char ticks, hsum, bad;

both(a)
char a;
{
	char z;
	z = a + 1;
	return z;
}

mix(a, b)
char a, b;
{
	char t;
	t = a + b;
	return t ^ 1;
}

calc(n, m)
char n, m;
{
	char t;
	t = n * 3;
	return mix(t, m);
}

count()
{
	if (ticks < 5) {
		ticks++;
		return ticks;
	}
	return 0;
}

store(k)
char k;
{
	hsum = hsum + k;
}

clearflag()
{
	INTCON = INTCON & 251;
}

isr()
{
	char n;
	n = count();
	if (n)
		store(calc(n, both(n)));
	clearflag();
}

start()
{
	OPTION_REG = 136;
	INTCON = 160;
}

more()
{
	return ticks != 5;
}

work(x, y)
char x, y;
{
	char i, acc;
	acc = 0;
	for (i = 0; i < x; i++)
		acc = acc + y + i;
	return acc;
}

main()
{
	char n;
	start();
	while (more()) {
		n = work(10, 3) + both(0) - 1;
		if (n != 75)
			bad++;
	}
}
