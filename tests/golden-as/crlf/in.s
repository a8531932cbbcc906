	include '16c84.h'
  org _CSEG
main_
	mov _primary, #7
	ret
_string_table_
	jmp PC+W
_0_	retw 'ab'
	retw 0
  org _DSEG
x_	ds	2
;0 error(s) in compilation
	end
