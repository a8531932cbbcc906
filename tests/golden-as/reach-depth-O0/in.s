; The program of reach-depth at -O0: _sub_ stays a call, the ninth level
; of the hardware stack, and the program is refused.
	include '16c84.h'
  org _CSEG
main_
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
	mov _secondary, g_
	mov _primary, #5
	call _sub_
	mov g_, _primary
	ret
	include 'slibpic.h'
  org _DSEG
g_	ds 1
;0 error(s) in compilation
	end
