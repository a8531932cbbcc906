	include '16c84.h'
  org _CSEG
main_
	ret
  org _DSEG

;00 error(s) in compilation
	end
