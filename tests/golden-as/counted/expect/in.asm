; gpasm source written by zarvo-as from in.s for the 16c84 (checked build)
	radix	dec	; 1
__RT_CHECKED	equ	1	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	1	; 1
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
	incf	__rt_depth,F	; 3
	btfsc	__rt_depth,3	; 3
	goto	__t_cf0	; 3
	call	f_	; 4
	goto	__rt_leave	; 5
f_	; 6
	incf	__rt_depth,F	; 6
	btfsc	__rt_depth,3	; 6
	goto	__t_cf1	; 6
	movf	_primary,W	; 7
	btfsc	STATUS,Z	; 8
	goto	_1_	; 8
	decf	_primary,F	; 9
	call	f_	; 10
_1_	; 11
	btfss STATUS,Z	; 12
	goto	__rt_leave	; 13
	goto	__rt_leave	; 14
__t_cf0	; 17
	movlw	0x00	; 17
	movwf	__rt_t0	; 17
	goto	__rt_cfault	; 17
__t_cf1	; 17
	movlw	0x01	; 17
	movwf	__rt_t0	; 17
	goto	__rt_cfault	; 17
	include	"rt-end.inc"	; 17
	end	; 17
