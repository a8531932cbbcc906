; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 7
__RT_CHECKED	equ	0	; 7
__RT_MIN_STACK	equ	4	; 7
__RT_DEPTH	equ	0	; 7
	include	"target-16c84.inc"	; 7
__RT_PLACE	equ	1	; 7
__RT_USE_PUSH	equ	1	; 7
__RT_USE_POP	equ	1	; 7
__RT_USE_SWAP	equ	0	; 7
__RT_USE_SWAPS	equ	0	; 7
__RT_USE_INDR	equ	0	; 7
__RT_USE_PUTSTK	equ	0	; 7
	include	"16c84.h"	; 7
add2_	; 19
	movf	__fr_add2_+1,W	; 30
	movwf	_primary	; 30
	movf	__fr_add2_+2,W	; 31
	addwf	_primary,F	; 32
	movf	_primary,W	; 34
	movwf	__fr_add2_	; 34
	return	; 41
twice_	; 48
	movf	_stackptr,W	; 51
	movwf	FSR	; 51
	movf	INDF,W	; 51
	movwf	_primary	; 51
	addwf	_primary,F	; 57
	return	; 60
down_	; 67
	movf	_stackptr,W	; 70
	movwf	FSR	; 70
	movf	INDF,W	; 70
	movwf	_secondary	; 71
	clrf	_primary	; 72
	movf	_secondary,W	; 74
	btfsc	STATUS,Z	; 76
	goto	_3_	; 78
	movlw	0x01	; 80
	movwf	_primary	; 80
	call	_push_	; 81
	call	twice_	; 83
	incf	_stackptr,F	; 84
	call	_push_	; 85
	movf	_stackptr,W	; 88
	addlw	0x01	; 88
	movwf	FSR	; 88
	movf	INDF,W	; 88
	movwf	_secondary	; 89
	movlw	0x01	; 90
	subwf	_secondary,W	; 92
	movwf	_primary	; 92
	call	_push_	; 93
	call	down_	; 95
	incf	_stackptr,F	; 96
	call	_pop_	; 97
	addwf	_primary,F	; 98
_3_	; 100
	return	; 101
main_	; 108
	movlw	0x03	; 109
	movwf	_primary	; 109
	call	_push_	; 110
	call	twice_	; 112
	incf	_stackptr,F	; 113
	movf	_primary,W	; 114
	movwf	__fr_add2_+2	; 114
	movlw	0x04	; 115
	movwf	__fr_add2_+1	; 116
	call	add2_	; 118
	movwf	r_	; 120
	movlw	0x02	; 121
	movwf	_primary	; 121
	call	_push_	; 122
	call	down_	; 124
	incf	_stackptr,F	; 125
	movf	_primary,W	; 126
	movwf	s_	; 126
	return	; 128
	cblock	; 145
	r_:1	; 145
	endc	; 145
	cblock	; 146
	s_:1	; 146
	endc	; 146
; compiled frames
	cblock	; 152
	__frames_:3	; 152
	endc	; 152
__fr_add2_	equ	__frames_+0	; 152
__fr_main_	equ	__frames_+3	; 152
	include	"rt-end.inc"	; 152
	end	; 152
