;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	mov _primary, #2
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #0
	call _pop_
	call _putstk_
_1_
	ret
	

; Begin Function 

	

g_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_2_
	ret
	

; Begin Function 

	

h_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #0
	call _pop_
	call _putstk_
_3_
	ret
	

; Begin Function 

	

k_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_4_
	ret
	

; Begin Function 

	

m_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_5_
	ret
	

; Begin Function 

	

n_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
	call _putstk_
_6_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

