; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 4
__RT_CHECKED	equ	0	; 4
__RT_MIN_STACK	equ	4	; 4
__RT_DEPTH	equ	0	; 4
	include	"target-16c84.inc"	; 4
__RT_PLACE	equ	1	; 4
__RT_USE_PUSH	equ	0	; 4
__RT_USE_POP	equ	0	; 4
__RT_USE_SWAP	equ	0	; 4
__RT_USE_SWAPS	equ	0	; 4
__RT_USE_INDR	equ	0	; 4
__RT_USE_PUTSTK	equ	0	; 4
	include	"16c84.h"	; 4
main_	; 6
	bsf	STATUS,RP0	; 8
	clrf	TRISB_	; 8
	bcf	STATUS,RP0	; 8
	movlw	0x05	; 9
	movwf	PORTB_	; 10
	bsf	STATUS,RP0	; 11
	movf	TRISB_,W	; 11
	bcf	STATUS,RP0	; 11
	movwf	_primary	; 11
	bsf	STATUS,RP0	; 12
	incf	OPTION_R_,F	; 12
	movf	EECON1_,W	; 13
	bcf	STATUS,RP0	; 13
	btfsc	STATUS,Z	; 14
	goto	_1_	; 14
	movlw	0x03	; 15
	bsf	STATUS,RP0	; 15
	xorwf	TRISA_,W	; 15
	bcf	STATUS,RP0	; 15
	btfsc	STATUS,Z	; 15
	goto	_1_	; 15
	movf	PORTA_,W	; 17
	movwf	_primary	; 17
_1_	; 18
	return	; 19
	cblock	; 21
	PORTA_:1	; 21
	endc	; 21
; registers named from C
EECON1_	equ	0x88	; 23
OPTION_R_	equ	0x81	; 23
PORTB_	equ	0x06	; 23
TRISA_	equ	0x85	; 23
TRISB_	equ	0x86	; 23
	include	"rt-end.inc"	; 23
	end	; 23
