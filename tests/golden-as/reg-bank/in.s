; Bank 0 registers are used as they are, bank 1 registers inside the bank
; selection, addresses without it; a global named like a register is the
; global. W and the flags pass through bsf and bcf.
	include '16c84.h'
  org _CSEG
main_
	mov _primary, #0
	mov TRISB_	, _primary
	mov _primary, #5
	mov PORTB_	, _primary
	mov _primary, TRISB_
	inc OPTION_R_
	mov W, EECON1_
	jz _1_
	cje TRISA_, #3, _1_
	mov _primary, #EECON1_
	mov _primary, PORTA_
_1_
	ret
  org _DSEG
PORTA_	ds	1
;0 error(s) in compilation
	end
