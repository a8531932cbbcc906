	include '16c84.h'
  org _CSEG
main_
	ret
  org _DSEG

;-32768 error(s) in compilation
	end
