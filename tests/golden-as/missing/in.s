;no processor include and no end
	include '16c84.h'
early_
	mov _primary, #1
  org _CSEG
main_
	ret
  org _DSEG
x_
