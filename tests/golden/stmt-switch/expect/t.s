;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

a_
_1_
	ret
	

; Begin Function 

	

b_
_2_
	ret
	

; Begin Function 

	

c_
_3_
	ret
	

; Begin Function 

	

main_
	mov _primary, x_
	jmp _5_
_7_
	;;(# args passed) mov W, #0
	call a_
_8_
	;;(# args passed) mov W, #0
	call b_
	jmp _6_
_9_
	;;(# args passed) mov W, #0
	call c_
	jmp _6_
_5_
	cje _primary,#1, _7_
	cje _primary,#2, _8_
	jmp _9_
_6_
	mov _primary, x_
	jmp _10_
_12_
	mov _primary, y_
	jmp _13_
_15_
_16_
	;;(# args passed) mov W, #0
	call a_
	jmp _14_
_13_
	cje _primary,#-1, _15_
	cje _primary,#16, _16_
	jmp _14_
_14_
_17_
	;;(# args passed) mov W, #0
	call b_
_18_
	;;(# args passed) mov W, #0
	call c_
_19_
	;;(# args passed) mov W, #0
	call a_
	jmp _11_
_10_
	cje _primary,#65, _12_
	cje _primary,#8, _17_
	jmp _19_
_11_
	mov _primary, y_
	jmp _20_
	jmp _21_
_20_
	jmp _21_
_21_
_4_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1
y_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

