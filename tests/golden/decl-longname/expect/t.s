;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, #1
;FYI: WARNING: only char ptrs are allowed
	mov abcdefgh_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	3
abcdefgh_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:62
	end

