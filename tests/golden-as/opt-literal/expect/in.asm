; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 1
__RT_CHECKED	equ	0	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	0	; 1
	include	"target-16c84.inc"	; 1
__RT_PLACE	equ	1	; 1
__RT_USE_PUSH	equ	1	; 1
__RT_USE_POP	equ	0	; 1
__RT_USE_SWAP	equ	0	; 1
__RT_USE_SWAPS	equ	0	; 1
__RT_USE_INDR	equ	0	; 1
__RT_USE_PUTSTK	equ	0	; 1
	include	"16c84.h"	; 1
uneven_	; 4
	movf	_primary,W	; 5
	btfsc	STATUS,Z	; 6
	goto	_2_	; 6
	call	_push_	; 7
_2_	; 8
	return	; 9
main_	; 10
	movlw	0x05	; 13
	movwf	_primary	; 13
	movlw	0x00	; 14
	addwf	_primary,F	; 15
	return	; 16
	include	"rt-end.inc"	; 18
	end	; 18
