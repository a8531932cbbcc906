;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	sub _stackptr, #1
_2_
	mov _primary, g_
	mov W, _primary
	jz _3_
	sub _stackptr, #1
	sub _stackptr, #1
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, g_
	mov W, _primary
	jz _4_
	add _stackptr, #2
	jmp _2_
_4_
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	mov W, _primary
	jz _5_
	add _stackptr, #2
	jmp _3_
_5_
	add _stackptr, #2
	jmp _2_
_3_
_6_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	mov W, _primary
	jz _9_
	add _stackptr, #1
	jmp _7_
_9_
	add _stackptr, #1
_7_
	mov _primary, g_
	mov W, _primary
	jnz _6_
_8_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_10_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _push_
	mov _primary, #2
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov W, _primary
	jnz _12_
	jmp _13_
_11_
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
	jmp _10_
_12_
	sub _stackptr, #3
	mov _primary, g_
	mov W, _primary
	jz _14_
	add _stackptr, #3
	jmp _11_
_14_
	mov _primary, g_
	mov W, _primary
	jz _15_
	add _stackptr, #3
	jmp _13_
_15_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
	call _push_
	mov _primary, #4
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #3
	jmp _11_
_13_
_1_
	add _stackptr, #1
	ret

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

