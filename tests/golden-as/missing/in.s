;no processor include and no end
early_
	mov _primary, #1
  org _CSEG
main_
	ret
  org _DSEG
x_
