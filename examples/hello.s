;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

sum_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	call _putstk_
_2_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _indr_
	mov W, _primary
	jz _3_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #3
	add _primary, _stackptr
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	dec _primary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _pop_
	call _putstk_
	jmp _2_
_3_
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
	call _push_
	;;(# args passed) mov W, #1
	call sum_
	add _stackptr, #1
	mov total_	, _primary
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_5_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #4
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov W, _primary
	jnz _7_
	jmp _8_
_6_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	inc _primary
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	dec _primary
	jmp _5_
_7_
	mov _primary, #table_
	call _push_
	mov _primary, #1
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #4
	call _push_
	mov _primary, #2
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
	call _sub_
	call _pop_
	call _putstk_
	jmp _6_
_8_
_4_
	add _stackptr, #1
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 'Hi'
	retw 0

;*******need shift/sub standard library********
	
	include 'slibpic.h'


;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

total_	ds	1
table_	ds	4

;0 error(s) in compilation
;	literal pool:3
;	global pool:84
;	Macro pool:51
	end

