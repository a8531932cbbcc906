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
	jmp _1_
_1_
	add _stackptr, #1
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

	

down_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #0
	call _pop_
	call _geq_
	mov W, _primary
	jz _4_
	mov _primary, #0
	jmp _3_
_4_
	mov _primary, #1
	call _push_
	;;(# args passed) mov W, #1
	call twice_
	add _stackptr, #1
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	call _sub_
	call _push_
	;;(# args passed) mov W, #1
	call down_
	add _stackptr, #1
	call _pop_
	add _primary, _secondary
	jmp _3_
_3_
	ret
	

; Begin Function 

	

main_
	mov _primary, #3
	call _push_
	;;(# args passed) mov W, #1
	call twice_
	add _stackptr, #1
	call _push_
	mov _primary, #4
	call _push_
	;;(# args passed) mov W, #2
	call add2_
	add _stackptr, #2
	mov r_	, _primary
	mov _primary, #2
	call _push_
	;;(# args passed) mov W, #1
	call down_
	add _stackptr, #1
	mov s_	, _primary
_5_
	ret

;*******need shift/sub standard library********
	
	include 'slibpic.h'


;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

r_	ds	1
s_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

