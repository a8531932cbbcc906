;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
;)))
;^
;******  nesting too deep  ******
	mov _primary, #2
;FYI: WARNING: only char ptrs are allowed
	mov x_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

