;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

g_
	;;(# args passed) mov W, #0
	call h_
_1_
	ret
	

; Begin Function 

	

h_
_2_
	ret
	

; Begin Function 

	

main_
_3_
	ret
;main() { }
;    ^
;******  already defined  ******
;main
	

; Begin Function 

	

main_
_4_
	ret
;v() { }
; ^
;******  already defined  ******
;v
	

; Begin Function 

	

v_
_5_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

v_	ds	1

;2 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

