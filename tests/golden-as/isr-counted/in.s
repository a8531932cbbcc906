; Recursion makes the checked build count the call depth: the handler's
; functions count theirs too, on top of the two levels of the interrupt
; entry.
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
	ret
isr_
	call g_
	ret
g_
	inc ticks_
	ret
  org _DSEG
ticks_	ds	1
;0 error(s) in compilation
	end
