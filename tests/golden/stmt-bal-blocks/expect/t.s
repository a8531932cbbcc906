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
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #1
	mov _primary, #2
	mov b_	, _primary
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #3
	call _pop_
	call _putstk_
	add _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	mov W, _primary
	jz _2_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #4
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #1
	jmp _3_
_2_
	sub _stackptr, #1
	sub _stackptr, #1
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #5
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #2
_3_
	

; **************data segment dseg*******************
	
  org _DSEG

_4_	ds	1
	
; **************code segment cseg*******************
	
  org _CSEG

	mov _primary, #_4_
	call _push_
	mov _primary, #6
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

b_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

