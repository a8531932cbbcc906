; gpasm source written by zarvo-as from in.s for the 16c84
	radix	dec	; 1
__RT_CHECKED	equ	0	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	0	; 1
	include	"target-16c84.inc"	; 1
__RT_PLACE	equ	1	; 1
__RT_USE_PUSH	equ	0	; 1
__RT_USE_POP	equ	0	; 1
__RT_USE_SWAP	equ	0	; 1
__RT_USE_SWAPS	equ	0	; 1
__RT_USE_INDR	equ	0	; 1
__RT_USE_PUTSTK	equ	0	; 1
	include	"16c84.h"	; 1
main_	; 3
	movlw	0x07	; 4
	movwf	_primary	; 4
	return	; 5
_string_table_	; 6
	addlw	LOW(__t_tab0)	; 7
	movwf	__rt_t0	; 7
	movlw	HIGH(__t_tab0)	; 7
	btfsc	STATUS,C	; 7
	addlw	0x01	; 7
	movwf	PCLATH	; 7
	movf	__rt_t0,W	; 7
	movwf	PCL	; 7
__t_tab0	; 7
_0_	; 8
	retlw	0x61	; 8
	retlw	0x0D	; 8
	retlw	0x62	; 8
	retlw	0x00	; 9
	cblock	; 11
	x_:2	; 11
	endc	; 11
	include	"rt-end.inc"	; 13
	end	; 13
