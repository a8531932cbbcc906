;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	sub _stackptr, #1
	sub _stackptr, #7
	sub _stackptr, #1
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #7
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #6
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	add _stackptr, #10
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	6

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

