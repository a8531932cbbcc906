;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	sub _stackptr, #1
	mov _primary, g_
	mov W, _primary
	jz _2_
	mov _primary, #1
	jmp _1_
_2_
	mov _primary, g_
	mov W, _primary
	jz _3_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	add _stackptr, #1
	jmp _1_
	add _stackptr, #1
_3_
_4_
	mov _primary, g_
	mov W, _primary
	jz _5_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
	call _indr_
	mov W, _primary
	jz _6_
	add _stackptr, #1
	jmp _1_
_6_
	sub _stackptr, #1
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	add _stackptr, #2
	jmp _1_
	add _stackptr, #1
	add _stackptr, #1
	jmp _4_
_5_
	mov _primary, g_
	jmp _7_
	sub _stackptr, #1
_9_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	add _stackptr, #1
	jmp _1_
	add _stackptr, #1
	jmp _8_
_7_
	sub _stackptr, #1
	cje _primary,#1, _9_
	add _stackptr, #1
	jmp _8_
_8_
	mov _primary, #0
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	jmp _1_
_1_
	add _stackptr, #1
	ret
	

; Begin Function 

	

h_
	mov _primary, g_
	mov W, _primary
	jz _11_
	sub _stackptr, #1
	add _stackptr, #1
	jmp _10_
	add _stackptr, #1
_11_
_10_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

