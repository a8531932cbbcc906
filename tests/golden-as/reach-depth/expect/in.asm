; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 5
__RT_CHECKED	equ	0	; 5
__RT_MIN_STACK	equ	4	; 5
__RT_DEPTH	equ	0	; 5
	include	"target-16c84.inc"	; 5
__RT_PLACE	equ	1	; 5
__RT_USE_PUSH	equ	0	; 5
__RT_USE_POP	equ	0	; 5
__RT_USE_SWAP	equ	0	; 5
__RT_USE_SWAPS	equ	0	; 5
__RT_USE_INDR	equ	0	; 5
__RT_USE_PUTSTK	equ	0	; 5
	include	"16c84.h"	; 5
main_	; 7
	call	f1_	; 8
	return	; 9
f1_	; 10
	call	f2_	; 11
	return	; 12
f2_	; 13
	call	f3_	; 14
	return	; 15
f3_	; 16
	call	f4_	; 17
	return	; 18
f4_	; 19
	call	f5_	; 20
	return	; 21
f5_	; 22
	call	f6_	; 23
	return	; 24
f6_	; 25
	call	f7_	; 26
	return	; 27
f7_	; 28
	movlw	0x05	; 30
	subwf	g_,W	; 31
	movwf	_primary	; 31
	movwf	g_	; 32
	return	; 33
	cblock	; 36
	g_:1	; 36
	endc	; 36
	include	"rt-end.inc"	; 38
	end	; 38
