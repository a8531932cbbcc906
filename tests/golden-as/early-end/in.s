	include '16c84.h'
  org _CSEG
main_
	call f_
	ret
	end
f_
	ret
  org _DSEG
;0 error(s) in compilation
	end
