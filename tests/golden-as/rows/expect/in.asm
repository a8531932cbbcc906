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
f_	; 14
	movlw	0x01	; 15
	movwf	_primary	; 15
	movf	_stackptr,W	; 16
	addwf	_primary,F	; 16
	movf	_primary,W	; 17
	movwf	FSR	; 17
	movf	INDF,W	; 17
	movwf	_primary	; 17
	call	_push_	; 18
	movlw	0xFB	; 19
	movwf	_primary	; 19
	call	_pop_	; 20
	movf	_secondary,W	; 21
	addwf	_primary,F	; 21
	movf	_secondary,W	; 22
	iorwf	_primary,F	; 22
	movf	_secondary,W	; 23
	andwf	_primary,F	; 23
	movf	_secondary,W	; 24
	xorwf	_primary,F	; 25
	movlw	0x01	; 26
	xorwf	_primary,F	; 27
	comf	_primary,F	; 28
	incf	_primary,F	; 28
	comf	_primary,F	; 29
	incf	_primary,F	; 30
	decf	_primary,F	; 31
	call	g_	; 35
	movlw	0x02	; 36
	addwf	_stackptr,F	; 36
	movlw	0x03	; 37
	subwf	_stackptr,F	; 37
	movlw	0x2C	; 38
	movwf	_primary	; 38
	movlw	LOW(arr_)	; 39
	movwf	_primary	; 39
	movlw	LOW(_4_)	; 40
	movwf	_primary	; 40
	movf	arr_,W	; 41
	movwf	_primary	; 41
	movf	_primary,W	; 42
	movwf	arr_	; 42
	movf	_primary,W	; 43
	btfsc	STATUS,Z	; 44
	goto	_5_	; 44
	movf	_primary,W	; 45
	btfss	STATUS,Z	; 46
	goto	_6_	; 46
	goto	_7_	; 47
_5_	; 48
_6_	; 49
	movlw	0x05	; 50
	xorwf	_primary,W	; 50
	btfsc	STATUS,Z	; 50
	goto	_7_	; 50
	movlw	0xFF	; 51
	xorwf	_primary,W	; 51
	btfsc	STATUS,Z	; 51
	goto	_8_	; 51
_7_	; 52
_8_	; 53
	return	; 54
g_	; 55
	return	; 56
_string_table_	; 60
	addlw	LOW(__t_tab0)	; 61
	movwf	__rt_t0	; 61
	movlw	HIGH(__t_tab0)	; 61
	btfsc	STATUS,C	; 61
	addlw	0x01	; 61
	movwf	PCLATH	; 61
	movf	__rt_t0,W	; 61
	movwf	PCL	; 61
__t_tab0	; 61
_0_	; 62
	retlw	0x48	; 62
	retlw	0x69	; 62
	retlw	0x00	; 63
	retlw	0x00	; 65
	retlw	0x61	; 66
	retlw	0x3B	; 66
	retlw	0x62	; 66
	retlw	0x27	; 67
	retlw	0x0A	; 68
	retlw	0x00	; 69
	cblock	; 89
	arr_:3	; 89
	endc	; 89
	cblock	; 90
	_4_:1	; 90
	endc	; 90
	include	"rt-end.inc"	; 96
	end	; 96
