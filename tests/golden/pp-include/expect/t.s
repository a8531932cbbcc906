;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;#include "d.h"
;              ^
;******  too many nested includes  ******
	

; **************data segment dseg*******************
	
  org _DSEG

m1_	ds	1
a1_	ds	1
b1_	ds	1
c1_	ds	1
c2_	ds	1
b2_	ds	1
a2_	ds	1
m2_	ds	1
e1_	ds	2
m3_	ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:168
;	Macro pool:55
	end

