;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
;{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
;                                                                                                                                                     ^
;******  line too long  ******
;#ý
;^
;******  nesting too deep  ******
;}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}
;                                                                                                                                                     ^
;******  line too long  ******
_1_
	ret
	

; Begin Function 

	

f_
	mov _primary, #1
	jmp _2_
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;3 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

