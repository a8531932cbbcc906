;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
;f(a) { }
;     ^
;******  wrong number args  ******
_1_
	ret
	

; Begin Function 

	

g_
;g(a b) int a, b; { }
;    ^
;******  expected comma  ******
_2_
	ret
	

; Begin Function 

	

h_
;h(1, a) int a; { }
;  ^
;******  illegal argument name  ******
_3_
	ret
	

; Begin Function 

	

i_
;i(a) int z; { }
;          ^
;******  expecting argument name  ******
_4_
	ret
	

; Begin Function 

	

j_
;j(a, a) int a; { }
;      ^
;******  already defined  ******
;a
_5_
	ret
	

; Begin Function 

	

k_
;k(a) int a, b; { }
;            ^
;******  missing semicolon  ******
;k(a) int a, b; { }
;            ^
;******  function requires compound statement  ******
;k(a) int a, b; { }
;             ^
;******  undeclared variable  ******
	mov _primary, #b_
_6_
	ret
;k(a) int a, b; { }
;               ^
;******  illegal function or declaration  ******
	

; Begin Function 

	

;l a) int a; { }
;  ^
;******  missing open paren  ******
l_
_8_
	ret
	

; Begin Function 

	

m_
;m(a) int *; { }
;          ^
;******  illegal symbol name  ******
_9_
	ret
	

; Begin Function 

	

n_
;n(a, b) int a b; { }
;              ^
;******  expected comma  ******
_10_
	ret
	

; Begin Function 

	

o_
;
;^
;******  missing semicolon  ******
_11_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;13 error(s) in compilation
;	literal pool:0
;	global pool:182
;	Macro pool:51
	end

