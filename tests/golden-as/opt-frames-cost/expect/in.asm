; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 10
__RT_CHECKED	equ	0	; 10
__RT_MIN_STACK	equ	4	; 10
__RT_DEPTH	equ	0	; 10
	include	"target-16c84.inc"	; 10
__RT_PLACE	equ	1	; 10
__RT_USE_PUSH	equ	1	; 10
__RT_USE_POP	equ	1	; 10
__RT_USE_SWAP	equ	0	; 10
__RT_USE_SWAPS	equ	0	; 10
__RT_USE_INDR	equ	0	; 10
__RT_USE_PUTSTK	equ	0	; 10
	include	"16c84.h"	; 10
rec_	; 22
	movf	_stackptr,W	; 25
	movwf	FSR	; 25
	movf	INDF,W	; 25
	movwf	_secondary	; 26
	clrf	_primary	; 27
	movf	_secondary,W	; 29
	btfsc	STATUS,Z	; 31
	goto	_1_	; 33
	movlw	0x01	; 39
	subwf	_secondary,W	; 41
	movwf	_primary	; 41
	call	_push_	; 42
	call	rec_	; 44
	incf	_stackptr,F	; 45
	movf	_primary,W	; 46
	addlw	0x01	; 49
	movwf	_primary	; 49
_1_	; 51
	return	; 52
work_	; 59
	decf	_stackptr,F	; 60
	decf	_stackptr,F	; 61
	movf	_stackptr,W	; 67
	addlw	0x02	; 67
	movwf	FSR	; 67
	movf	INDF,W	; 67
	addlw	0x01	; 71
	decf	FSR,F	; 73
	movwf	INDF	; 73
	movwf	_secondary	; 80
	movlw	0x02	; 81
	movwf	_primary	; 81
	call	_mul_	; 83
	movf	_stackptr,W	; 85
	movwf	FSR	; 85
	movf	_primary,W	; 85
	movwf	INDF	; 85
	movwf	_secondary	; 89
	incf	FSR,F	; 92
	movf	INDF,W	; 92
	movwf	_primary	; 92
	movf	_secondary,W	; 93
	addwf	_primary,F	; 94
	movlw	0x02	; 97
	addwf	_stackptr,F	; 97
	return	; 98
main_	; 105
	movlw	0x02	; 106
	movwf	_primary	; 106
	call	_push_	; 107
	call	work_	; 109
	incf	_stackptr,F	; 110
	call	_push_	; 111
	movlw	0x02	; 112
	movwf	_primary	; 112
	call	_push_	; 113
	call	rec_	; 115
	incf	_stackptr,F	; 116
	call	_pop_	; 117
	addwf	_primary,F	; 118
	movf	_primary,W	; 119
	movwf	r_	; 119
	return	; 121
	cblock	; 143
	r_:1	; 143
	endc	; 143
__RT_USE_MUL	equ	1	; 149
__RT_USE_DIV	equ	0	; 149
	include	"mlibpic.h"	; 149
	include	"rt-end.inc"	; 149
	end	; 149
