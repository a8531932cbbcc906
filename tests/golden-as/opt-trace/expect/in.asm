; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 3
__RT_CHECKED	equ	0	; 3
__RT_MIN_STACK	equ	4	; 3
__RT_DEPTH	equ	0	; 3
	include	"target-16c84.inc"	; 3
__RT_PLACE	equ	1	; 3
__RT_USE_PUSH	equ	0	; 3
__RT_USE_POP	equ	0	; 3
__RT_USE_SWAP	equ	0	; 3
__RT_USE_SWAPS	equ	0	; 3
__RT_USE_INDR	equ	0	; 3
__RT_USE_PUTSTK	equ	0	; 3
	include	"16c84.h"	; 3
main_	; 7
	cblock	; 21
	_2_:1	; 21
	endc	; 21
	movlw	LOW(_2_)	; 36
	movwf	_secondary	; 36
	movlw	0x03	; 37
	subwf	_secondary,W	; 37
	movwf	_primary	; 37
	return	; 39
	cblock	; 43
	x_:1	; 43
	endc	; 43
	include	"rt-end.inc"	; 45
	end	; 45
