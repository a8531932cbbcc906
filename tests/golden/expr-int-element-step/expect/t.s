;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	dec _primary
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	dec _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	ret
	

; Begin Function 

	

main_
	mov _primary, #a_
;FYI: WARNING: only char ptrs are allowed
	mov q_	, _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	dec _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	dec _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	inc _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	dec _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #a_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	dec _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	inc _primary
FATAL ERROR in code generation
	inc _primary
	inc _primary
;FYI: WARNING: only char ptrs are allowed
	mov q_	, _primary
	dec _primary
FATAL ERROR in code generation
	dec _primary
	dec _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	dec _primary
FATAL ERROR in code generation
	dec _primary
	dec _primary
;FYI: WARNING: only char ptrs are allowed
	mov q_	, _primary
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	2
q_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

