;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;char LOOP;
;^
;******  macro expansion too deep  ******
;char P;
;^
;******  macro expansion too deep  ******
	

; Begin Function 

	

main_
; LOOP = 1;
;^
;******  macro expansion too deep  ******
	mov _primary, #1
	mov LOOP_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

LOOP_	ds	1
P_	ds	1

;3 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:69
	end

