; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 1
__RT_CHECKED	equ	0	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	0	; 1
	include	"target-16c84.inc"	; 1
__RT_PLACE	equ	1	; 1
__RT_USE_PUSH	equ	0	; 1
__RT_USE_POP	equ	0	; 1
__RT_USE_SWAP	equ	0	; 1
__RT_USE_SWAPS	equ	0	; 1
__RT_USE_INDR	equ	0	; 1
__RT_USE_PUTSTK	equ	0	; 1
	include	"16c84.h"	; 1
main_	; 3
	movlw	0xC8	; 5
	movwf	_secondary	; 5
	movf	_primary,W	; 6
	movwf	_stackptr	; 6
	movwf	x_	; 7
	movf	x_,W	; 8
	movlw	0xFF	; 9
	movlw	0x03	; 10
	addwf	x_,F	; 10
	addwf	x_,W	; 11
	addlw	0x07	; 12
	movf	_secondary,W	; 13
	subwf	x_,F	; 13
	subwf	x_,W	; 14
	sublw	0x00	; 14
	addlw	(0x100-0x01)&0xFF	; 15
	andwf	x_,F	; 16
	iorlw	0x10	; 17
	xorlw	0xFF	; 18
	incf	PORTB,F	; 19
	decf	x_,F	; 20
	bsf STATUS,RP0   ; bank 1	; 21
	CLRF TRISB	; 22
	bcf STATUS,RP0	; 23
loop	; 24
	movf x_,W	; 24
	movwf PORTB	; 25
	goto loop	; 26
	return	; 27
	cblock	; 29
	x_:1	; 29
	endc	; 29
	cblock	; 30
	z_:0	; 30
	endc	; 30
	include	"rt-end.inc"	; 32
	end	; 32
