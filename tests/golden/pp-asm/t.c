char a;
#asm ignored
	movlw	5	; load /* not a comment */
  label:

   
	nop
  #endasm trailing
char b;
#asm
unterminated	block
