;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, b_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
;FYI: WARNING: only char ptrs are allowed
	mov a_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1
arr_	ds	7
q_	ds	1
a_	ds	1
b_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:77
	end

