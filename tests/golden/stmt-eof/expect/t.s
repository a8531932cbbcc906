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
	mov _primary, #1
	mov g_	, _primary
	jmp _2_
_3_
_1_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1
;
;^
;******  missing closing bracket  ******

;1 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

