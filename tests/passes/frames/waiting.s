;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

g_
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

	

f_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
	call _sub_
	jmp _2_
_2_
	ret
	

; Begin Function 

	

main_
	mov _primary, #5
	call _push_
	mov _primary, #2
	call _push_
	;;(# args passed) mov W, #1
	call g_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #2
	call f_
	add _stackptr, #2
	mov r_	, _primary
_3_
	ret

;*******need shift/sub standard library********
	
	include 'slibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

r_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

