/* Mixes local storage classes, inline assembler and an empty statement in one body. */
char g, iffy;
main()
{
	register x;
	register char c;
	static y;
	auto z;
	int dox;
	g = 1;
#asm
	movlw 5	; five
  nop
#endasm
	iffy = 2;
	;
	dox = x + c + y + z;
}
