; main's chain takes four levels, the handler's three and the interrupt
; itself one: eight, the whole hardware stack.
	include '16c84.h'
  org _CSEG
main_
	call f1_
	ret
f1_
	call f2_
	ret
f2_
	call _push_
	ret
isr_
	call g1_
	ret
g1_
	call _mul_
	ret
	include 'mlibpic.h'
  org _DSEG
;0 error(s) in compilation
	end
