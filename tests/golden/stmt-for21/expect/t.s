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
	mov i_	, _primary
_2_
	mov _primary, i_
	call _push_
	mov _primary, #5
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov W, _primary
	jnz _4_
	jmp _5_
_3_
	mov _primary, i_
	inc _primary
	mov i_	, _primary
	dec _primary
	jmp _2_
_4_
	jmp _3_
_5_
_1_
	ret

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

i_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

