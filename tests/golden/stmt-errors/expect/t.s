;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
;f() x = 1;
;    ^
;******  function requires compound statement  ******
	mov _primary, #1
	mov x_	, _primary
_1_
	ret
	

; Begin Function 

	

main_
; break;
;      ^
;******  no active do/for/while/switch  ******
; continue;
;         ^
;******  no active do/for/while  ******
; case 1: g = 1;
;     ^
;******  no active do/for/while/switch  ******
; case 1: g = 1;
;     ^
;******  no active switch  ******
	mov _primary, #1
; case 1: g = 1;
;       ^
;******  missing semicolon  ******
; case 1: g = 1;
;       ^
;******  invalid expression  ******
	mov _primary, #0
; case 1: g = 1;
;         ^
;******  missing semicolon  ******
	mov _primary, #1
	mov g_	, _primary
; default: g = 2;
;        ^
;******  no active do/for/while/switch  ******
; default: g = 2;
;        ^
;******  no active switch  ******
; default: g = 2;
;        ^
;******  invalid expression  ******
	mov _primary, #0
; default: g = 2;
;          ^
;******  missing semicolon  ******
	mov _primary, #2
	mov g_	, _primary
	mov _primary, g_
	jmp _3_
; case :
;      ^
;******  bad case label  ******
_5_
	mov _primary, #3
	mov g_	, _primary
_6_
; g = 4;
; ^
;******  missing colon  ******
	mov _primary, #4
	mov g_	, _primary
_7_
; g = 5;
; ^
;******  missing colon  ******
	mov _primary, #5
	mov g_	, _primary
	jmp _4_
_3_
	cje _primary,#0, _5_
	cje _primary,#4, _6_
	jmp _7_
_4_
	mov _primary, g_
	jmp _8_
_10_
; continue;
;         ^
;******  no active do/for/while  ******
	jmp _9_
_8_
	cje _primary,#6, _10_
	jmp _9_
_9_
	mov _primary, g_
	jmp _11_
_13_
_14_
	mov _primary, g_
	mov W, _primary
	jz _15_
; case 8:
;     ^
;******  no active switch  ******
	mov _primary, #8
; case 8:
;       ^
;******  missing semicolon  ******
; case 8:
;       ^
;******  invalid expression  ******
	mov _primary, #0
; default:
; ^
;******  missing semicolon  ******
; default:
;        ^
;******  no active switch  ******
; default:
;        ^
;******  invalid expression  ******
	mov _primary, #0
; g = 6;
; ^
;******  missing semicolon  ******
	mov _primary, #6
	mov g_	, _primary
	jmp _14_
_15_
	jmp _12_
_11_
	cje _primary,#7, _13_
	jmp _12_
_12_
	mov _primary, #1
	mov x_	, _primary
; { x = 1; int y; }
;              ^
;******  undeclared variable  ******
	mov _primary, #int_
; { x = 1; int y; }
;              ^
;******  missing semicolon  ******
; { x = 1; int y; }
;               ^
;******  undeclared variable  ******
	mov _primary, #y_
_16_
	mov _primary, #7
	mov g_	, _primary
; do g = 7; g = 8;
;           ^
;******  missing while  ******
; do g = 7; g = 8;
;           ^
;******  missing semicolon  ******
	mov _primary, #8
	mov g_	, _primary
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1
x_	ds	1

;28 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51
	end

