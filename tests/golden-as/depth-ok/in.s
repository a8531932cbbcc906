	include '16c84.h'
  org _CSEG
main_
	call f1_
	call _pop_
	ret
f1_
	call f2_
	ret
f2_
	call f3_
	ret
f3_
	call f4_
	ret
f4_
	call f5_
	ret
f5_
	call f6_
	ret
f6_
	call _push_
	ret
  org _DSEG
;0 error(s) in compilation
	end
