	include '16c84.h'
  org _CSEG
;x = ;
;    ^
;******  expression expected  ******
main_
	ret
  org _DSEG

;2 error(s) in compilation
	end
