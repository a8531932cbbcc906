;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

add2_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #3
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #3
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #10
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov W, _primary
	jz _2_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	call _putstk_
_2_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	jmp _1_
_1_
	add _stackptr, #1
	ret
	

; Begin Function 

	

main_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	call _putstk_
_4_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #3
	call _pop_
	call _gne_
	mov W, _primary
	jnz _6_
	jmp _7_
_5_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	call _indr_
	inc _primary
	call _pop_
	call _putstk_
	dec _primary
	jmp _4_
_6_
	mov _primary, #g_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #g_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _indr_
	call _push_
	mov _primary, #2
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	call _pop_
	call _putstk_
	jmp _5_
_7_
	mov _primary, #g_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _indr_
	call _push_
	mov _primary, #4
	call _push_
	;;(# args passed) mov W, #2
	call add2_
	add _stackptr, #2
	mov t_	, _primary
	mov _primary, t_
	jmp _3_
_3_
	add _stackptr, #1
	ret

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	3
t_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

