; -O1: frames for main_ and work_ would hold 3 bytes of RAM for good, while
; on the software stack only 1 byte of main_'s lies below the recursive rec_
; (r = work(2) + rec(2)): every function keeps the stack. -O2 gives frames.
;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

rec_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #0
	call _pop_
	call _geq_
	mov W, _primary
	jz _2_
	mov _primary, #0
	jmp _1_
_2_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	call _sub_
	call _push_
	;;(# args passed) mov W, #1
	call rec_
	add _stackptr, #1
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	jmp _1_
_1_
	ret
	

; Begin Function 

	

work_
	sub _stackptr, #1
	sub _stackptr, #1
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #3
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
	call _push_
	mov _primary, #2
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #2
	call _pop_
	call _mul_
	call _pop_
	call _putstk_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #2
	add _primary, _stackptr
	call _indr_
	call _pop_
	add _primary, _secondary
	jmp _3_
_3_
	add _stackptr, #2
	ret
	

; Begin Function 

	

main_
	mov _primary, #2
	call _push_
	;;(# args passed) mov W, #1
	call work_
	add _stackptr, #1
	call _push_
	mov _primary, #2
	call _push_
	;;(# args passed) mov W, #1
	call rec_
	add _stackptr, #1
	call _pop_
	add _primary, _secondary
	mov r_	, _primary
_4_
	ret

;*******need mult/div standard library********
	
	include 'mlibpic.h'


;*******need shift/sub standard library********
	
	include 'slibpic.h'


;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

r_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

