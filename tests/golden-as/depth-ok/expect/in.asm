; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 1
__RT_CHECKED	equ	0	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	0	; 1
	include	"target-16c84.inc"	; 1
__RT_PLACE	equ	1	; 1
__RT_USE_PUSH	equ	1	; 1
__RT_USE_POP	equ	1	; 1
__RT_USE_SWAP	equ	0	; 1
__RT_USE_SWAPS	equ	0	; 1
__RT_USE_INDR	equ	0	; 1
__RT_USE_PUTSTK	equ	0	; 1
	include	"16c84.h"	; 1
main_	; 3
	call	f1_	; 4
	call	_pop_	; 5
	return	; 6
f1_	; 7
	call	f2_	; 8
	return	; 9
f2_	; 10
	call	f3_	; 11
	return	; 12
f3_	; 13
	call	f4_	; 14
	return	; 15
f4_	; 16
	call	f5_	; 17
	return	; 18
f5_	; 19
	call	f6_	; 20
	return	; 21
f6_	; 22
	call	_push_	; 23
	return	; 24
	include	"rt-end.inc"	; 27
	end	; 27
