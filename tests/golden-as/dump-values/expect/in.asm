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
	movlw	0x02	; 4
	movwf	_primary	; 4
	movwf	g_	; 5
	return	; 9
	cblock	; 11
	g_:1	; 11
	endc	; 11
	include	"rt-end.inc"	; 13
	end	; 13
