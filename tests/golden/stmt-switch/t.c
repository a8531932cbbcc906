/* Runs switches with fall-through, nesting, and character, negative, hex and octal case values. */
char x, y;
a() { }
b() { }
c() { }
main()
{
	switch (x) { case 1: a(); case 2: b(); break; default: c(); }
	switch (x) {
	case 'A':
		switch (y) {
		case -1:
		case 0x10:
			a();
		}
	case 010:
		b();
	default:
		c();
	default:
		a();
	}
	switch (y) ;
}
