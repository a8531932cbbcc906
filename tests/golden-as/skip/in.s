	include '16c84.h'
  org _CSEG
main_
	btfss STATUS,Z
	mov g_, #9
	btfsc STATUS,Z
; comments and labels do not end the skip
_1_
	inc g_
	DECFSZ g_,F
	jz _1_
	incfsz g_,F
	mov W, #1
	btfss STATUS,C
	ret
  org _DSEG
g_	ds	1
;0 error(s) in compilation
	end
