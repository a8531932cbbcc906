; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 6
__RT_CHECKED	equ	0	; 6
__RT_MIN_STACK	equ	4	; 6
__RT_DEPTH	equ	0	; 6
__RT_ISR	equ	1	; 6
	include	"target-16c84.inc"	; 6
__RT_PLACE	equ	1	; 6
__RT_USE_PUSH	equ	0	; 6
__RT_USE_POP	equ	0	; 6
__RT_USE_SWAP	equ	0	; 6
__RT_USE_SWAPS	equ	0	; 6
__RT_USE_INDR	equ	0	; 6
__RT_USE_PUTSTK	equ	0	; 6
	include	"16c84.h"	; 6
main_	; 8
	movlw	0x01	; 9
	movwf	PORTB_	; 10
	movwf	PORTB_	; 11
	movf	PORTB_,W	; 12
	movf	PORTB_,W	; 13
	movlw	0x03	; 17
	movwf	ticks_	; 18
	movwf	ticks_	; 19
	movf	ticks_,W	; 20
	movwf	_primary	; 20
	movwf	g_	; 21
	return	; 22
isr_	; 23
	movf	ticks_,W	; 24
	movwf	_primary	; 24
	incf	_primary,F	; 25
	movf	_primary,W	; 26
	movwf	ticks_	; 26
	return	; 27
	cblock	; 29
	g_:1	; 29
	endc	; 29
	cblock	; 30
	ticks_:1	; 30
	endc	; 30
; registers named from C
PORTB_	equ	0x06	; 32
	include	"rt-end.inc"	; 32
	end	; 32
