;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	sub _stackptr, #1
	mov _primary, g_
	inc _primary
	mov g_	, _primary
	dec _primary
	mov _primary, g_
	inc _primary
	mov g_	, _primary
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	call _indr_
	inc _primary
	call _pop_
	call _putstk_
	dec _primary
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	call _indr_
	inc _primary
	call _pop_
	call _putstk_
	mov _primary, g_
	dec _primary
	mov g_	, _primary
	inc _primary
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	call _indr_
	dec _primary
	call _pop_
	call _putstk_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
	call _push_
	mov _primary, v_
	call _pop_
	call _putstk_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
	inc _primary
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
	dec _primary
	call _indr_
	mov v_	, _primary
	mov _primary, #g_
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	mov p_	, _primary
	mov _primary, g_
	inc _primary
	mov g_	, _primary
	dec _primary
	neg _primary
	mov v_	, _primary
_1_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1
v_	ds	1
p_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

