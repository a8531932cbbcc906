; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 5
__RT_CHECKED	equ	0	; 5
__RT_MIN_STACK	equ	4	; 5
__RT_DEPTH	equ	0	; 5
	include	"target-16c84.inc"	; 5
__RT_PLACE	equ	1	; 5
__RT_USE_PUSH	equ	1	; 5
__RT_USE_POP	equ	1	; 5
__RT_USE_SWAP	equ	0	; 5
__RT_USE_SWAPS	equ	0	; 5
__RT_USE_INDR	equ	0	; 5
__RT_USE_PUTSTK	equ	0	; 5
	include	"16c84.h"	; 5
main_	; 7
	movf	g_,W	; 8
	movwf	_secondary	; 8
	movlw	0x03	; 9
	movwf	_primary	; 9
	call	_mul_	; 10
	movf	_primary,W	; 11
	movwf	_secondary	; 11
	call	_mul_	; 12
	movf	_primary,W	; 13
	movwf	_secondary	; 13
	movlw	0x02	; 14
	movwf	_primary	; 14
	call	_asl_	; 15
	call	_push_	; 16
	call	f_	; 17
	incf	_stackptr,F	; 18
	movf	_primary,W	; 19
	movwf	g_	; 19
	return	; 20
f_	; 21
	call	_pop_	; 22
	decf	_stackptr,F	; 23
	movf	_secondary,W	; 24
	movwf	_primary	; 24
	return	; 25
	cblock	; 30
	g_:1	; 30
	endc	; 30
__RT_USE_MUL	equ	1	; 32
__RT_USE_DIV	equ	0	; 32
	include	"mlibpic.h"	; 32
__RT_USE_SUB	equ	0	; 32
__RT_USE_ASL	equ	1	; 32
__RT_USE_ASR	equ	0	; 32
__RT_USE_SHTAIL	equ	1	; 32
	include	"slibpic.h"	; 32
	include	"rt-end.inc"	; 32
	end	; 32
