;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, #0
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
	mov _primary, #7
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
	mov _primary, #11
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
_1_
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 9
	retw 'it'
	retw 39
	retw 's'
	retw 10
	retw 0
	retw 'a'
	retw 0
	retw 'b'
	retw 0
	retw '~ "q" \'
	retw 0
	

; **************data segment dseg*******************
	
  org _DSEG

p_	ds	1

;0 error(s) in compilation
;	literal pool:19
;	global pool:56
;	Macro pool:51
	end

