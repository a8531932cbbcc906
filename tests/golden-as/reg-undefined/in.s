; CMCON is a register of the 16F628A only; later_ and f_ are defined
; after their first use.
	include '16c84.h'
  org _CSEG
main_
	mov _primary, CMCON_
	mov NOSUCH_	, _primary
	mov _primary, #f_
	mov _primary, later_
	mov _primary, NOSUCH_
	inc CMCON_
	cje NOSUCH2_, #1, _1_
_1_
	ret
f_
	ret
  org _DSEG
later_	ds	1
;0 error(s) in compilation
	end
