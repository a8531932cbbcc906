	include '16c84.h'
  org _CSEG
main_
	sub _stackptr, #2
	add _stackptr, #2
	ret
  org _DSEG
;0 error(s) in compilation
	end
