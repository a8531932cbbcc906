	include '16c84.h'
	include '16c84.h'
	include 'stdio.h'
  org _CSEG
main_
	inc _primary
FATAL ERROR in code generation
	inc _primary
	mov _primary, #abc def
	mov _primary, #40000
	mov _primary
	jz
	cje _primary, 5, _3_
	frob _primary
	db 1
!bad
x_	ds	1
	ds	1
	retw 'open
  org _XSEG
  org _DSEG
	mov _primary, #1
	ds	1
y_
z_
	ds	x
  org _CSEG
	ret
  org _DSEG
w_
;0 error(s) in compilation
	end
