;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, a_
	mov W, _primary
	jnz _2_
	mov _primary, b_
_2_
	call _bool_
	mov x_	, _primary
	mov _primary, a_
	mov W, _primary
	jz _3_
	mov _primary, b_
_3_
	call _bool_
	mov W, _primary
	jz _4_
	mov _primary, c_
_4_
	call _bool_
	mov x_	, _primary
	mov _primary, a_
	call _bool_
	mov W, #1
	xor _primary, W
	mov x_	, _primary
	mov _primary, a_
	not _primary
	mov x_	, _primary
	mov _primary, a_
	neg _primary
	mov x_	, _primary
	mov _primary, c_
	mov W, _primary
	jz _5_
	mov _primary, x_
	jmp _6_
_5_
	mov _primary, y_
_6_
	mov x_	, _primary
	mov _primary, a_
	mov W, _primary
	jz _7_
	mov _primary, b_
	jmp _8_
_7_
	mov _primary, c_
	mov W, _primary
	jz _9_
	mov _primary, d_
	jmp _10_
_9_
	mov _primary, e_
_10_
_8_
	mov x_	, _primary
	mov _primary, a_
	mov W, _primary
	jz _11_
	mov _primary, b_
	jmp _12_
_11_
; x = a ? b;
;          ^
;******  missing colon  ******
	mov x_	, _primary
	mov _primary, #1
	mov x_	, _primary
_1_
	ret

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1
c_	ds	1
d_	ds	1
e_	ds	1
x_	ds	1
y_	ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:140
;	Macro pool:51
	end

