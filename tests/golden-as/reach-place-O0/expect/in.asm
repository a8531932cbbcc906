; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 4
__RT_CHECKED	equ	0	; 4
__RT_MIN_STACK	equ	4	; 4
__RT_DEPTH	equ	0	; 4
	include	"target-16c84.inc"	; 4
	include	"16c84.h"	; 4
main_	; 6
	movf	g_,W	; 7
	movwf	_secondary	; 7
	movlw	0x03	; 8
	movwf	_primary	; 8
	call	_mul_	; 9
	movf	_primary,W	; 10
	movwf	_secondary	; 10
	call	_mul_	; 11
	movf	_primary,W	; 12
	movwf	_secondary	; 12
	movlw	0x02	; 13
	movwf	_primary	; 13
	call	_asl_	; 14
	call	_push_	; 15
	call	f_	; 16
	incf	_stackptr,F	; 17
	movf	_primary,W	; 18
	movwf	g_	; 18
	return	; 19
f_	; 20
	call	_pop_	; 21
	decf	_stackptr,F	; 22
	movf	_secondary,W	; 23
	movwf	_primary	; 23
	return	; 24
	cblock	; 29
	g_:1	; 29
	endc	; 29
	include	"mlibpic.h"	; 31
	include	"slibpic.h"	; 31
	include	"glibpic.h"	; 31
	include	"rt-end.inc"	; 31
	end	; 31
