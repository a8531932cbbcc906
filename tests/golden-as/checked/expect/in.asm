; gpasm source written by zarvo-as from in.s for the 16f628a (checked build)
	radix	dec	; 1
__RT_CHECKED	equ	1	; 1
__RT_MIN_STACK	equ	6	; 1
__RT_DEPTH	equ	0	; 1
	include	"target-16f628a.inc"	; 1
	include	"16c84.h"	; 1
main_	; 3
	movlw	0x02	; 4
	subwf	_stackptr,F	; 4
	movlw	__rt_data_end	; 4
	subwf	_stackptr,W	; 4
	btfss	STATUS,C	; 4
	goto	__rt_fault	; 4
	movlw	0x02	; 5
	addwf	_stackptr,F	; 5
	return	; 6
	include	"rt-end.inc"	; 9
	end	; 9
