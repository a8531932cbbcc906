;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
_2_
	mov _primary, a_
	mov W, _primary
	jz _3_
	mov _primary, #0
	mov b_	, _primary
_4_
	mov _primary, b_
	mov W, _primary
	jnz _6_
	jmp _7_
_5_
	mov _primary, b_
	inc _primary
	mov b_	, _primary
	dec _primary
	jmp _4_
_6_
	mov _primary, a_
	mov W, _primary
	jz _8_
	jmp _7_
_8_
	jmp _5_
	jmp _5_
_7_
_9_
	mov _primary, a_
	jmp _12_
_14_
	jmp _10_
_15_
	jmp _13_
	jmp _13_
_12_
	cje _primary,#1, _14_
	cje _primary,#2, _15_
	jmp _13_
_13_
	mov _primary, b_
	mov W, _primary
	jz _16_
	jmp _11_
_16_
_10_
	mov _primary, b_
	mov W, _primary
	jnz _9_
_11_
	jmp _3_
	jmp _2_
_3_
	mov _primary, b_
	jmp _17_
_19_
_20_
	mov _primary, a_
	mov W, _primary
	jz _21_
	jmp _21_
	jmp _20_
_21_
	jmp _18_
	jmp _18_
_17_
	cje _primary,#3, _19_
	jmp _18_
_18_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

