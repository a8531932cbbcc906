;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;char x;
;      ^
;******  already defined  ******
;x
;char x;
;      ^
;******  already defined  ******
;x
;char x;
;      ^
;******  already defined  ******
;x
;#include "t.c"
;              ^
;******  too many nested includes  ******
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1

;4 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:51
	end

