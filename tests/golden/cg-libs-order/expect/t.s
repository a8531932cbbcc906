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
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov W, _primary
	jz _2_
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _asr_
	mov a_	, _primary
_2_
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _mul_
	mov a_	, _primary
_1_
	ret

;*******need mult/div standard library********
	
	include 'mlibpic.h'


;*******need shift/sub standard library********
	
	include 'slibpic.h'


;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:51
	end

