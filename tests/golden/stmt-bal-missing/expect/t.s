;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	mov _primary, g_
	jmp _2_
_4_
_5_
	mov _primary, #1
	mov g_	, _primary
; do g = 1; g = 2;
;           ^
;******  missing while  ******
; do g = 1; g = 2;
;           ^
;******  missing semicolon  ******
	mov _primary, #2
	mov g_	, _primary
; case 2:
;     ^
;******  no active switch  ******
	mov _primary, #2
; case 2:
;       ^
;******  missing semicolon  ******
; case 2:
;       ^
;******  invalid expression  ******
	mov _primary, #0
; g = 3;
; ^
;******  missing semicolon  ******
	mov _primary, #3
	mov g_	, _primary
	jmp _3_
_2_
	cje _primary,#1, _4_
	jmp _3_
_3_
_8_
	mov _primary, g_
	mov W, _primary
	jz _9_
	jmp _9_
	jmp _8_
_9_
_1_
	ret
	

; Begin Function 

	

h_
_11_
	mov _primary, g_
	mov W, _primary
	jz _12_
_13_
	mov _primary, g_
	mov W, _primary
	jz _14_
_15_
	mov _primary, g_
	mov W, _primary
	jz _16_
_17_
	mov _primary, g_
	mov W, _primary
	jz _18_
_19_
	mov _primary, g_
	mov W, _primary
	jz _20_
_21_
	mov _primary, g_
	mov W, _primary
	jz _22_
_23_
	mov _primary, g_
	mov W, _primary
	jz _24_
_25_
	mov _primary, g_
	mov W, _primary
	jz _26_
_27_
	mov _primary, g_
	mov W, _primary
	jz _28_
_29_
	mov _primary, g_
	mov W, _primary
	jz _30_
_31_
	mov _primary, g_
	mov W, _primary
	jz _32_
_33_
	mov _primary, g_
	mov W, _primary
	jz _34_
_35_
	mov _primary, g_
	mov W, _primary
	jz _36_
	mov _primary, g_
	jmp _37_
_39_
; switch (g) {
;       ^
;******  too many active whiles  ******
	mov _primary, g_
	jmp _40_
_42_
	mov _primary, #2
	mov g_	, _primary
	jmp _41_
_40_
	jmp _41_
_41_
	jmp _38_
	jmp _38_
_37_
	cje _primary,#1, _39_
	jmp _38_
_38_
	jmp _35_
_36_
	jmp _33_
_34_
	jmp _31_
_32_
	jmp _29_
_30_
	jmp _27_
_28_
	jmp _25_
_26_
	jmp _23_
_24_
	jmp _21_
_22_
	jmp _19_
_20_
	jmp _17_
_18_
	jmp _15_
_16_
	jmp _13_
_14_
	jmp _11_
_12_
_10_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;7 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

