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
	sub _stackptr, #10
	sub _stackptr, #1
	

; **************data segment dseg*******************
	
  org _DSEG

_2_	ds	4
	
; **************code segment cseg*******************
	
  org _CSEG

	sub _stackptr, #1
	sub _stackptr, #1
	

; **************data segment dseg*******************
	
  org _DSEG

_3_	ds	1
	
; **************code segment cseg*******************
	
  org _CSEG

	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	mov _primary, #17
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
	call _putstk_
	mov _primary, #16
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #6
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #3
	call _pop_
	call _putstk_
	mov _primary, #5
	add _primary, _stackptr
	call _push_
	mov _primary, #7
	add _primary, _stackptr
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #_2_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #4
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #4
	add _primary, _stackptr
	call _push_
	mov _primary, #4
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #_3_
	call _push_
	mov _primary, #2
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #2
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
	add _primary, _secondary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	add _stackptr, #18
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:51
	end

