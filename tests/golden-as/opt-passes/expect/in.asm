; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 7
__RT_CHECKED	equ	0	; 7
__RT_MIN_STACK	equ	0	; 7
__RT_DEPTH	equ	0	; 7
	include	"target-16c84.inc"	; 7
__RT_PLACE	equ	1	; 7
__RT_USE_PUSH	equ	0	; 7
__RT_USE_POP	equ	0	; 7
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
	movlw	0x0A	; 39
	subwf	__fr_add2_,W	; 42
	btfsc	STATUS,C	; 44
	goto	_2_	; 44
	clrf	__fr_add2_	; 48
_2_	; 51
	movf	__fr_add2_,W	; 54
	movwf	_primary	; 54
	return	; 58
main_	; 65
	clrf	__fr_main_	; 70
_4_	; 73
	movf	__fr_main_,W	; 76
	movwf	_primary	; 76
	xorlw	0x03	; 80
	btfss	STATUS,Z	; 82
	goto	_6_	; 82
	goto	_7_	; 83
_5_	; 84
	incf	__fr_main_,F	; 89
	goto	_4_	; 93
_6_	; 94
	movf	g_+1,W	; 111
	addwf	_primary,F	; 112
	movf	_primary,W	; 114
	movwf	g_+1	; 114
	goto	_5_	; 115
_7_	; 116
	movf	g_+1,W	; 122
	movwf	__fr_add2_+2	; 123
	movlw	0x04	; 124
	movwf	__fr_add2_+1	; 125
	call	add2_	; 127
	movwf	t_	; 129
	return	; 134
	cblock	; 146
	g_:3	; 146
	endc	; 146
	cblock	; 147
	t_:1	; 147
	endc	; 147
; compiled frames
	cblock	; 153
	__frames_:4	; 153
	endc	; 153
__fr_add2_	equ	__frames_+0	; 153
__fr_main_	equ	__frames_+3	; 153
	include	"rt-end.inc"	; 153
	end	; 153
