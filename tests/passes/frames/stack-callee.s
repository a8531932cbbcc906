;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

down_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	mov W, _primary
	jz _2_
	mov _primary, #0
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
	jmp _1_
_2_
	mov _primary, #7
	jmp _1_
_1_
	ret
	

; Begin Function 

	

main_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	;;(# args passed) mov W, #1
	call down_
	add _stackptr, #1
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	mov r_	, _primary
_3_
	add _stackptr, #1
	ret

;*******need shift/sub standard library********
	
	include 'slibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

r_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

