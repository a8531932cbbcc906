;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

leaf_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	jmp _1_
_1_
	ret
	

; Begin Function 

	

twice_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	jmp _2_
_2_
	ret
	

; Begin Function 

	

main_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, g_
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	call _push_
	;;(# args passed) mov W, #1
	call leaf_
	add _stackptr, #1
	call _pop_
	add _primary, _secondary
	mov g_	, _primary
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	;;(# args passed) mov W, #1
	call twice_
	add _stackptr, #1
	mov g_	, _primary
_3_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

