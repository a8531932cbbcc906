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
	mov _primary, #b_
	call _pop_
	add _primary, _secondary
; ++(a + b);
;          ^
;******  must be lvalue  ******
	mov _primary, #5
; 5++;
;    ^
;******  must be lvalue  ******
	mov _primary, #b_
; a = &b;
;       ^
;******  illegal address  ******
	mov a_	, _primary
; a = &main;
;          ^
;******  undeclared variable  ******
	mov _primary, #main_
; a = &main;
;          ^
;******  illegal address  ******
	mov a_	, _primary
	mov _primary, #5
; a = &5;
;       ^
;******  illegal address  ******
	mov a_	, _primary
; a = n[1];
;       ^
;******  can't subscript  ******
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _indr_
	mov a_	, _primary
	mov _primary, #5
; a = 5[1];
;       ^
;******  can't subscript  ******
	mov a_	, _primary
; a = $;
;     ^
;******  invalid expression  ******
	mov _primary, #0
	mov a_	, _primary
; a = +a;
; ^
;******  missing semicolon  ******
; a = +a;
;      ^
;******  invalid expression  ******
	mov _primary, #0
	mov a_	, _primary
; a = u;
;      ^
;******  undeclared variable  ******
	mov _primary, #u_
	mov a_	, _primary
	mov _primary, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
; a = f;
;      ^
;******  undeclared variable  ******
	mov _primary, #f_
	mov a_	, _primary
; a = (a, b);
;       ^
;******  missing bracket  ******
;)
	mov _primary, a_
	mov a_	, _primary
	mov _primary, #b_
; a = (a, b);
;          ^
;******  missing semicolon  ******
; a = (a, b);
;          ^
;******  invalid expression  ******
	mov _primary, #0
; a = b[1;
; ^
;******  missing semicolon  ******
	mov _primary, #b_
	call _push_
	mov _primary, #1
; a = b[1;
;        ^
;******  missing bracket  ******
;]
	call _pop_
	add _primary, _secondary
	call _indr_
	mov a_	, _primary
	mov _primary, #1
	mov a_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	4
n_	ds	1

;18 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

