;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, #0
	mov TRISB_	, _primary
_2_
	mov _primary, #1
	mov W, _primary
	jz _3_
	mov _primary, PORTA_
	mov PORTB_	, _primary
	jmp _2_
_3_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;0 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:51
	end

