;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, b_
	call _push_
	mov _primary, c_
	call _pop_
	or _primary, _secondary
	mov a_	, _primary
	mov _primary, b_
	call _push_
	mov _primary, c_
	call _pop_
	mov W, _secondary
	xor _primary, W
	mov a_	, _primary
	mov _primary, b_
	call _push_
	mov _primary, c_
	call _pop_
	and _primary, _secondary
	mov a_	, _primary
	mov _primary, b_
	call _push_
	mov _primary, c_
	call _pop_
	call _geq_
	mov a_	, _primary
	mov _primary, b_
	call _push_
	mov _primary, c_
	call _pop_
	call _gne_
	mov a_	, _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, i_
	call _push_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, j_
;FYI: WARNING: Signed chars are not implemented
	call _pop_
	call _glt_
	mov a_	, _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
	call _push_
	mov _primary, b_
	call _pop_
	call _gult_
	mov a_	, _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
	call _push_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, r_
	call _pop_
	call _guge_
	mov a_	, _primary
_1_
	ret

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1
c_	ds	1
i_	ds	1
j_	ds	1
p_	ds	1
q_	ds	1
r_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:154
;	Macro pool:51
	end

