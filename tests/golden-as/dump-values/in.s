	include '16c84.h'
  org _CSEG
main_
	mov _primary, #2
	mov g_	, _primary
	mov _primary, g_
	jmp _1_
_1_
	ret
  org _DSEG
g_	ds	1
;0 error(s) in compilation
	end
