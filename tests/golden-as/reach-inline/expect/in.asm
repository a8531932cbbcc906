; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 7
__RT_CHECKED	equ	0	; 7
__RT_MIN_STACK	equ	4	; 7
__RT_DEPTH	equ	0	; 7
	include	"target-16c84.inc"	; 7
__RT_PLACE	equ	1	; 7
__RT_USE_PUSH	equ	0	; 7
__RT_USE_POP	equ	0	; 7
__RT_USE_SWAP	equ	1	; 7
__RT_USE_SWAPS	equ	0	; 7
__RT_USE_INDR	equ	0	; 7
__RT_USE_PUTSTK	equ	0	; 7
	include	"16c84.h"	; 7
main_	; 9
	movf	h_,W	; 11
	subwf	g_,W	; 12
	movwf	g_	; 13
	movf	h_,W	; 14
	movwf	_secondary	; 14
	movf	g_,W	; 15
	xorwf	h_,W	; 15
	movlw	0x00	; 15
	btfsc	STATUS,Z	; 15
	movlw	0x01	; 15
	movwf	h_	; 16
	movf	g_,W	; 17
	movwf	_primary	; 17
	call	_bool_	; 18
	movf	_primary,W	; 19
	movwf	b1_	; 19
	movf	h_,W	; 20
	movwf	_primary	; 20
	call	_bool_	; 21
	movf	_primary,W	; 22
	movwf	b2_	; 22
	call	f_	; 23
	call	_bool_	; 24
	movf	_primary,W	; 25
	movwf	b3_	; 25
	return	; 26
f_	; 27
	movf	g_,W	; 28
	movwf	_secondary	; 28
	movf	h_,W	; 29
	movwf	_primary	; 29
	call	_swap_	; 30
	nop	; 31
	return	; 32
	cblock	; 36
	g_:1	; 36
	endc	; 36
	cblock	; 37
	h_:1	; 37
	endc	; 37
	cblock	; 38
	b1_:1	; 38
	endc	; 38
	cblock	; 39
	b2_:1	; 39
	endc	; 39
	cblock	; 40
	b3_:1	; 40
	endc	; 40
__RT_USE_GEQ	equ	0	; 42
__RT_USE_GNE	equ	0	; 42
__RT_USE_GLT	equ	0	; 42
__RT_USE_GGE	equ	0	; 42
__RT_USE_GGT	equ	0	; 42
__RT_USE_GLE	equ	0	; 42
__RT_USE_BOOL	equ	1	; 42
__RT_USE_TRUTH	equ	1	; 42
	include	"glibpic.h"	; 42
	include	"rt-end.inc"	; 42
	end	; 42
