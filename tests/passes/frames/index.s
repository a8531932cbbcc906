;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

fill_
	sub _stackptr, #3
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #5
	add _primary, _stackptr
	call _indr_
	call _pop_
	call _putstk_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #5
	call _pop_
	call _putstk_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
	call _indr_
	jmp _1_
_1_
	add _stackptr, #4
	ret
	

; Begin Function 

	

main_
	mov _primary, #2
	call _push_
	;;(# args passed) mov W, #1
	call fill_
	add _stackptr, #1
	mov g_	, _primary
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

