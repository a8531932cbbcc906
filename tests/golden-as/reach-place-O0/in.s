; The program of reach-place at -O0: no __RT_ symbols, so every library
; that is included places all of its parts, as the literal translation
; always has.
	include '16c84.h'
  org _CSEG
main_
	mov _secondary, g_
	mov _primary, #3
	call _mul_
	mov _secondary, _primary
	call _mul_
	mov _secondary, _primary
	mov _primary, #2
	call _asl_
	call _push_
	call f_
	inc _stackptr
	mov g_, _primary
	ret
f_
	call _pop_
	dec _stackptr
	mov _primary, _secondary
	ret
	include 'mlibpic.h'
	include 'slibpic.h'
	include 'glibpic.h'
  org _DSEG
g_	ds 1
;0 error(s) in compilation
	end
