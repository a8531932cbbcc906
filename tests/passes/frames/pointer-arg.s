;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

set_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _pop_
	call _putstk_
	mov _primary, #2
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
	call _putstk_
_1_
	add _stackptr, #1
	ret
	

; Begin Function 

	

main_
	sub _stackptr, #2
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #4
	call _push_
	;;(# args passed) mov W, #2
	call set_
	add _stackptr, #2
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _indr_
	mov g_	, _primary
_2_
	add _stackptr, #2
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

