;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;#define A 2
;         ^
;******  Duplicate define  ******
;#define		9X 1
;       		^
;******  illegal symbol name  ******
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	2
e_	ds	1
b_	ds	3
c_	ds	4
d_	ds	1
f_	ds	10

;2 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:94
	end

