	include '16c84.h'
  org _CSEG
main_
	call f_
	ret
f_
	mov W, _primary
	jz _1_
	dec _primary
	call f_
_1_
	btfss STATUS,Z
	ret
	ret
  org _DSEG
;0 error(s) in compilation
	end
