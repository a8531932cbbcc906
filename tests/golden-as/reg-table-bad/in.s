	include '16c84.h'
  org _CSEG
main_
	mov _primary, PORTB_
	mov _primary, TRISB_
	ret
;0 error(s) in compilation
	end
