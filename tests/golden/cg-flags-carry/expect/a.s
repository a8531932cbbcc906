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
	call _push_
	mov _primary, b_
	call _pop_
	call _div_
	call _swap_
	mov a_	, _primary
_1_
	ret

;*******need mult/div standard library********
	
	include 'mlibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

