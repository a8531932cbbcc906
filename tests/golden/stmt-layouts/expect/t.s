;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

fif_
	mov _primary, a_
	mov W, _primary
	jz _2_
	mov _primary, #1
	mov x_	, _primary
	jmp _3_
_2_
	mov _primary, #2
	mov x_	, _primary
_3_
	mov _primary, a_
	mov W, _primary
	jz _4_
	mov _primary, #3
	mov x_	, _primary
_4_
_1_
	ret
	

; Begin Function 

	

fwhile_
_6_
	mov _primary, #1
	mov W, _primary
	jz _7_
	jmp _6_
_7_
_5_
	ret
	

; Begin Function 

	

fdo_
_9_
	mov _primary, x_
	inc _primary
	mov x_	, _primary
	dec _primary
_10_
	mov _primary, x_
	mov W, _primary
	jnz _9_
_11_
_8_
	ret
	

; Begin Function 

	

fforever_
_13_
_14_
_15_
	mov _primary, #1
	mov s_	, _primary
	jmp _15_
_16_
_12_
	ret
	

; Begin Function 

	

fnotest_
	mov _primary, #0
	mov i_	, _primary
_18_
	jmp _20_
_19_
	mov _primary, i_
	inc _primary
	mov i_	, _primary
	dec _primary
	jmp _20_
_20_
	mov _primary, #2
	mov s_	, _primary
	jmp _19_
_21_
_17_
	ret
	

; Begin Function 

	

fnoinc_
_23_
	mov _primary, i_
	mov W, _primary
	jnz _25_
	jmp _26_
_24_
_25_
	mov _primary, #3
	mov s_	, _primary
	jmp _23_
_26_
_22_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
x_	ds	1
i_	ds	1
s_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:168
;	Macro pool:51
	end

