;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

work_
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
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	jmp _1_
_1_
	add _stackptr, #1
	ret
	

; Begin Function 

	

tick_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #2
	call _pop_
	add _primary, _secondary
	jmp _2_
_2_
	ret
	

; Begin Function 

	

isr_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, h_
	call _push_
	;;(# args passed) mov W, #1
	call tick_
	add _stackptr, #1
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	mov h_	, _primary
_3_
	add _stackptr, #1
	ret
	

; Begin Function 

	

main_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #3
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	;;(# args passed) mov W, #1
	call work_
	add _stackptr, #1
	mov g_	, _primary
_4_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1
h_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

