; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 7
__RT_CHECKED	equ	0	; 7
__RT_MIN_STACK	equ	4	; 7
__RT_DEPTH	equ	0	; 7
	include	"target-16c84.inc"	; 7
__RT_PLACE	equ	1	; 7
__RT_USE_PUSH	equ	1	; 7
__RT_USE_POP	equ	0	; 7
__RT_USE_SWAP	equ	0	; 7
__RT_USE_SWAPS	equ	0	; 7
__RT_USE_INDR	equ	0	; 7
__RT_USE_PUTSTK	equ	0	; 7
	include	"16c84.h"	; 7
add2_	; 19
	decf	_stackptr,F	; 20
	movf	_stackptr,W	; 26
	addlw	0x02	; 26
	movwf	FSR	; 26
	movf	INDF,W	; 26
	movwf	_secondary	; 27
	decf	FSR,F	; 30
	movf	INDF,W	; 30
	movwf	_primary	; 30
	movf	_secondary,W	; 31
	addwf	_primary,F	; 32
	decf	FSR,F	; 34
	movf	_primary,W	; 34
	movwf	INDF	; 34
	movwf	_secondary	; 38
	movlw	0x0A	; 42
	subwf	_secondary,W	; 42
	btfsc	STATUS,C	; 44
	goto	_2_	; 44
	movf	_stackptr,W	; 50
	movwf	FSR	; 50
	clrf	INDF	; 50
_2_	; 51
	movf	_stackptr,W	; 54
	movwf	FSR	; 54
	movf	INDF,W	; 54
	movwf	_primary	; 54
	incf	_stackptr,F	; 57
	return	; 58
main_	; 65
	decf	_stackptr,F	; 66
	movf	_stackptr,W	; 72
	movwf	FSR	; 72
	clrf	INDF	; 72
_4_	; 73
	movf	_stackptr,W	; 76
	movwf	FSR	; 76
	movf	INDF,W	; 76
	xorlw	0x03	; 80
	btfss	STATUS,Z	; 82
	goto	_6_	; 82
	goto	_7_	; 83
_5_	; 84
	movf	_stackptr,W	; 88
	movwf	FSR	; 88
	movf	INDF,W	; 88
	movwf	_primary	; 88
	incf	_primary,F	; 89
	movf	_primary,W	; 91
	movwf	INDF	; 91
	goto	_4_	; 93
_6_	; 94
	movf	INDF,W	; 110
	addwf	g_+1,F	; 112
	goto	_5_	; 115
_7_	; 116
	movf	g_+1,W	; 122
	movwf	_primary	; 122
	call	_push_	; 123
	movlw	0x04	; 124
	movwf	_primary	; 124
	call	_push_	; 125
	call	add2_	; 127
	movlw	0x02	; 128
	addwf	_stackptr,F	; 128
	movf	_primary,W	; 129
	movwf	t_	; 129
	incf	_stackptr,F	; 133
	return	; 134
	cblock	; 146
	g_:3	; 146
	endc	; 146
	cblock	; 147
	t_:1	; 147
	endc	; 147
	include	"rt-end.inc"	; 153
	end	; 153
