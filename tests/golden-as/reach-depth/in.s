; Seven function levels below main, and the deepest calls _sub_: nine
; levels at -O0 (reach-depth-O0 refuses it). At -O1 the one call of _sub_
; is written in place and takes no level of the hardware stack: the check
; counts the final code, eight levels, and the program is accepted.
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
