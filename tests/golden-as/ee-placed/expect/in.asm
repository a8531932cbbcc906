; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 2
__RT_CHECKED	equ	0	; 2
__RT_MIN_STACK	equ	4	; 2
__RT_DEPTH	equ	0	; 2
	include	"target-16c84.inc"	; 2
__RT_PLACE	equ	1	; 2
__RT_USE_PUSH	equ	1	; 2
__RT_USE_POP	equ	0	; 2
__RT_USE_SWAP	equ	0	; 2
__RT_USE_SWAPS	equ	0	; 2
__RT_USE_INDR	equ	0	; 2
__RT_USE_PUTSTK	equ	0	; 2
	include	"16c84.h"	; 2
main_	; 4
	movlw	0x03	; 5
	movwf	_primary	; 5
	call	_push_	; 6
	call	eeread_	; 7
	movlw	0x01	; 8
	addwf	_stackptr,F	; 8
	call	_push_	; 9
	call	_push_	; 10
	call	eewrite_	; 11
	movlw	0x02	; 12
	addwf	_stackptr,F	; 12
	return	; 13
eeread_	; 14
	movlw	0x09	; 15
	movwf	_primary	; 15
	return	; 16
__RT_EEREAD	equ	0	; 18
__RT_EEWRITE	equ	1	; 18
	include	"eelib.h"	; 18
	include	"rt-end.inc"	; 18
	end	; 18
