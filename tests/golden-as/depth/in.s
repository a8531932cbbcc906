	include '16c84.h'
  org _CSEG
main_
	call g_
	call f1_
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
	call f7_
	ret
f7_
	call _push_
	ret
g_
	call _push_
	call g_
	ret
  org _DSEG
;0 error(s) in compilation
	end
