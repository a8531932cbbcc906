	include '16c84.h'
  org _CSEG
main_
;inline assembler: register forms and native lines
	mov _secondary, #200
	mov _stackptr, _primary
	mov x_, W
	mov W, x_
	mov W, #-1
	add x_, #3
	add W, x_
	add W, #7
	sub x_, _secondary
	sub W, x_
	sub W, #1
	and x_, W
	or W, #16
	xor W, #255
	inc PORTB
	dec x_
	bsf STATUS,RP0   ; bank 1
	CLRF TRISB
	bcf STATUS,RP0
loop	movf x_,W
	movwf PORTB
	goto loop
	ret
  org _DSEG
x_	ds	1
z_	ds	0
;0 error(s) in compilation
	end
