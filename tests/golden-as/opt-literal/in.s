	include '16c84.h'
  org _CSEG
; the depth at _2_ differs on its two paths: the function stays literal
uneven_
	mov W, _primary
	jz _2_
	call _push_
_2_
	ret
main_
	mov _primary, #0
	call _push_
	mov _primary, #5
	call _pop_
	add _primary, _secondary
	ret
;0 error(s) in compilation
	end
