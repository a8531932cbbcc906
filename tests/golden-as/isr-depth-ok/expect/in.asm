; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 3
__RT_CHECKED	equ	0	; 3
__RT_MIN_STACK	equ	4	; 3
__RT_DEPTH	equ	0	; 3
__RT_ISR	equ	1	; 3
	include	"target-16c84.inc"	; 3
__RT_PLACE	equ	1	; 3
__RT_USE_PUSH	equ	1	; 3
__RT_USE_POP	equ	0	; 3
__RT_USE_SWAP	equ	0	; 3
__RT_USE_SWAPS	equ	0	; 3
__RT_USE_INDR	equ	0	; 3
__RT_USE_PUTSTK	equ	0	; 3
	include	"16c84.h"	; 3
main_	; 5
	call	f1_	; 6
	return	; 7
f1_	; 8
	call	f2_	; 9
	return	; 10
f2_	; 11
	call	_push_	; 12
	return	; 13
isr_	; 14
	call	g1_	; 15
	return	; 16
g1_	; 17
	call	_mul_	; 18
	return	; 19
__RT_USE_MUL	equ	1	; 23
__RT_USE_DIV	equ	0	; 23
	include	"mlibpic.h"	; 23
	include	"rt-end.inc"	; 23
	end	; 23
