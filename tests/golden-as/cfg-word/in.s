	include '16c84.h'
  org _CSEG
main_
	mov _primary, #1
	ret
;0 error(s) in compilation
	end
