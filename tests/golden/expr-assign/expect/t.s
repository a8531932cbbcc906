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
	mov _primary, c_
	mov b_	, _primary
	mov a_	, _primary
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	call _indr_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _pop_
	call _putstk_
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _sub_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _mul_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _div_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _div_
	call _swap_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _asr_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	call _asl_
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	and _primary, _secondary
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	mov W, _secondary
	xor _primary, W
	mov a_	, _primary
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	or _primary, _secondary
	mov a_	, _primary
;FYI: WARNING: only char ptrs are allowed
	mov _primary, i_
	call _push_
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
	call _pop_
	call _swap_
	call _swap_
	add _primary, _secondary
;FYI: WARNING: only char ptrs are allowed
	mov i_	, _primary
	mov _primary, b_
	mov a_	, _primary
	mov _primary, c_
	mov _primary, #5
; 5 = a;
;    ^
;******  must be lvalue  ******
; 5 = a;
;     ^
;******  missing semicolon  ******
	mov _primary, a_
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _pop_
	add _primary, _secondary
; a + b = c;
;        ^
;******  must be lvalue  ******
; a + b = c;
;         ^
;******  missing semicolon  ******
	mov _primary, c_
_1_
	add _stackptr, #1
	ret

;*******need mult/div standard library********
	
	include 'mlibpic.h'


;*******need shift/sub standard library********
	
	include 'slibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1
c_	ds	1
i_	ds	1
p_	ds	1

;4 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

