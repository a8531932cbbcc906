;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, g_
	jmp _2_
	sub _stackptr, #1
_4_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #1
	jmp _3_
_5_
	sub _stackptr, #1
	mov _primary, g_
	mov W, _primary
	jz _6_
	add _stackptr, #2
	jmp _3_
_6_
	add _stackptr, #1
_7_
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #3
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	add _stackptr, #1
	jmp _3_
_2_
	sub _stackptr, #1
	cje _primary,#1, _4_
	cje _primary,#2, _5_
	jmp _7_
_3_
	mov _primary, g_
	jmp _8_
	sub _stackptr, #1
	sub _stackptr, #1
_10_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
	call _putstk_
	add _stackptr, #2
	jmp _9_
_8_
	sub _stackptr, #2
	cje _primary,#5, _10_
	add _stackptr, #2
	jmp _9_
_9_
_11_
	mov _primary, g_
	mov W, _primary
	jz _12_
	mov _primary, g_
	jmp _13_
	sub _stackptr, #1
_15_
	add _stackptr, #1
	jmp _11_
	add _stackptr, #1
	jmp _14_
_13_
	sub _stackptr, #1
	cje _primary,#1, _15_
	add _stackptr, #1
	jmp _14_
_14_
	jmp _11_
_12_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

