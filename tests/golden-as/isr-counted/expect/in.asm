; gpasm source written by zarvo-as from in.s for the 16c84 (checked build)
	radix	dec	; 4
__RT_CHECKED	equ	1	; 4
__RT_MIN_STACK	equ	4	; 4
__RT_DEPTH	equ	1	; 4
__RT_ISR	equ	1	; 4
	include	"target-16c84.inc"	; 4
	include	"16c84.h"	; 4
main_	; 6
	incf	__rt_depth,F	; 6
	btfsc	__rt_depth,3	; 6
	goto	__t_cf0	; 6
	call	f_	; 7
	goto	__rt_leave	; 8
f_	; 9
	incf	__rt_depth,F	; 9
	btfsc	__rt_depth,3	; 9
	goto	__t_cf1	; 9
	movf	_primary,W	; 10
	btfsc	STATUS,Z	; 11
	goto	_1_	; 11
	decf	_primary,F	; 12
	call	f_	; 13
_1_	; 14
	goto	__rt_leave	; 15
isr_	; 16
	incf	__rt_depth,F	; 16
	btfsc	__rt_depth,3	; 16
	goto	__t_cf2	; 16
	call	g_	; 17
	goto	__rt_leave	; 18
g_	; 19
	incf	__rt_depth,F	; 19
	btfsc	__rt_depth,3	; 19
	goto	__t_cf3	; 19
	incf	ticks_,F	; 20
	goto	__rt_leave	; 21
	cblock	; 23
	ticks_:1	; 23
	endc	; 23
__t_cf0	; 25
	movlw	0x00	; 25
	movwf	__rt_t0	; 25
	goto	__rt_cfault	; 25
__t_cf1	; 25
	movlw	0x01	; 25
	movwf	__rt_t0	; 25
	goto	__rt_cfault	; 25
__t_cf2	; 25
	movlw	0x02	; 25
	movwf	__rt_t0	; 25
	goto	__rt_cfault	; 25
__t_cf3	; 25
	movlw	0x03	; 25
	movwf	__rt_t0	; 25
	goto	__rt_cfault	; 25
	include	"rt-end.inc"	; 25
	end	; 25
