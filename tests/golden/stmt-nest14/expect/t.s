;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

a_
_2_
	mov _primary, g_
	mov W, _primary
	jz _3_
_4_
	mov _primary, g_
	mov W, _primary
	jz _5_
_6_
	mov _primary, g_
	mov W, _primary
	jz _7_
_8_
	mov _primary, g_
	mov W, _primary
	jz _9_
_10_
	mov _primary, g_
	mov W, _primary
	jz _11_
_12_
	mov _primary, g_
	mov W, _primary
	jz _13_
_14_
	mov _primary, g_
	mov W, _primary
	jz _15_
_16_
	mov _primary, g_
	mov W, _primary
	jz _17_
_18_
	mov _primary, g_
	mov W, _primary
	jz _19_
_20_
	mov _primary, g_
	mov W, _primary
	jz _21_
_22_
	mov _primary, g_
	mov W, _primary
	jz _23_
_24_
	mov _primary, g_
	mov W, _primary
	jz _25_
_26_
	mov _primary, g_
	mov W, _primary
	jz _27_
_28_
	mov _primary, g_
	mov W, _primary
	jz _29_
	jmp _29_
	jmp _28_
_29_
	jmp _26_
_27_
	jmp _24_
_25_
	jmp _22_
_23_
	jmp _20_
_21_
	jmp _18_
_19_
	jmp _16_
_17_
	jmp _14_
_15_
	jmp _12_
_13_
	jmp _10_
_11_
	jmp _8_
_9_
	jmp _6_
_7_
	jmp _4_
_5_
	jmp _2_
_3_
_1_
	ret
	

; Begin Function 

	

b_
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
_37_
	mov _primary, g_
	mov W, _primary
	jz _38_
_39_
	mov _primary, g_
	mov W, _primary
	jz _40_
_41_
	mov _primary, g_
	mov W, _primary
	jz _42_
_43_
	mov _primary, g_
	mov W, _primary
	jz _44_
_45_
	mov _primary, g_
	mov W, _primary
	jz _46_
_47_
	mov _primary, g_
	mov W, _primary
	jz _48_
_49_
	mov _primary, g_
	mov W, _primary
	jz _50_
_51_
	mov _primary, g_
	mov W, _primary
	jz _52_
_53_
	mov _primary, g_
	mov W, _primary
	jz _54_
_55_
	mov _primary, g_
	mov W, _primary
	jz _56_
_57_
	mov _primary, g_
	mov W, _primary
	jz _58_
; while (g)
;      ^
;******  too many active whiles  ******
_59_
	mov _primary, g_
	mov W, _primary
	jz _60_
	jmp _58_
	jmp _59_
_60_
	jmp _57_
_58_
	jmp _55_
_56_
	jmp _53_
_54_
	jmp _51_
_52_
	jmp _49_
_50_
	jmp _47_
_48_
	jmp _45_
_46_
	jmp _43_
_44_
	jmp _41_
_42_
	jmp _39_
_40_
	jmp _37_
_38_
	jmp _35_
_36_
	jmp _33_
_34_
	jmp _31_
_32_
_61_
	mov _primary, g_
	mov W, _primary
	jz _62_
	jmp _61_
	jmp _61_
_62_
_30_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

