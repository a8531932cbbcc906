;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;#endif
;      ^
;******  no matching #if...  ******
;#else
;     ^
;******  no matching #if...  ******
	

; **************data segment dseg*******************
	
  org _DSEG

x1_	ds	1
x2_	ds	1
y0_	ds	1
x3_	ds	1
last_	ds	1

;2 error(s) in compilation
;	literal pool:0
;	global pool:98
;	Macro pool:54
	end

