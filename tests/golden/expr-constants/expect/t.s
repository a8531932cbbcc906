;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, #31
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #31
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #31
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #15
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #9
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #0
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #-1
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #-32768
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #4464
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #5
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #5
	neg _primary
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #97
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #24930
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #25187
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #10
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #92
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #39
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #0
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #0
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #4
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #5
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #9
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
_1_
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 'Hi'
	retw 10
	retw 0
	retw ''
	retw 0
	retw 'a"b'
	retw 0
	retw 'x'
	retw 0
	retw 'y'
	retw 0
	

; **************data segment dseg*******************
	
  org _DSEG

n_	ds	1

;0 error(s) in compilation
;	literal pool:13
;	global pool:56
;	Macro pool:51
	end

