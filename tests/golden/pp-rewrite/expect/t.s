;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;char t;
;^
;******  missing semicolon  ******
	

; Begin Function 

	

main_
	mov _primary, #24910
	call _push_
	mov _primary, abcdefgh_
	call _pop_
	add _primary, _secondary
;FYI: WARNING: only char ptrs are allowed
	mov x_	, _primary
; y = 5 + "a  b" ;
; ^
;******  missing semicolon  ******
	mov _primary, #5
	call _push_
	mov _primary, #0
	call _pop_
	add _primary, _secondary
;FYI: WARNING: only char ptrs are allowed
	mov y_	, _primary
;	y = 1;
	mov _primary, #1
;FYI: WARNING: only char ptrs are allowed
	mov y_	, _primary
;	/*$-C*/x = 2
	mov _primary, #2
;FYI: WARNING: only char ptrs are allowed
	mov x_	, _primary
; y = 3;
; ^
;******  missing semicolon  ******
	mov _primary, #3
;FYI: WARNING: only char ptrs are allowed
	mov y_	, _primary
_1_
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 'a  b'
	retw 0
	

; **************data segment dseg*******************
	
  org _DSEG

ab_	ds	1
x_	ds	1
y_	ds	1
abcdefgh_	ds	1
arr_	ds	5
s_	ds	1
t_	ds	1

;3 error(s) in compilation
;	literal pool:5
;	global pool:140
;	Macro pool:59
	end

