	include '16c84.h'
  org _CSEG
main_
return
Nop
list
expand
CLRW	; a comment
dt
mov
loop
	jmp loop
  org _DSEG
;0 error(s) in compilation
	end
