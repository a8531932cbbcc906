;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;int x, x;
;        ^
;******  already defined  ******
;x
;int neg[-3];
;          ^
;******  negative size illegal  ******
;int [4], w;
;    ^
;******  illegal symbol name  ******
;char z, *;
;         ^
;******  illegal symbol name  ******
;char z, *;
;         ^
;******  already defined  ******
;z
;char memory;
;           ^
;******  already defined  ******
;memory
;int f();
;     ^
;******  missing semicolon  ******
;int f();
;     ^
;******  illegal function or declaration  ******
;int sz[k];
;       ^
;******  must be constant  ******
;int sz[k];
;       ^
;******  missing bracket  ******
;]
;int sz[k];
;       ^
;******  missing semicolon  ******
	

; Begin Function 

	

;int sz[k];
;        ^
;******  missing open paren  ******
k_
;int sz[k];
;        ^
;******  illegal argument name  ******
;
;^
;******  expected comma  ******
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1
neg_	ds	3
w_	ds	1
z_	ds	1
f_	ds	1
sz_	ds	1

;14 error(s) in compilation
;	literal pool:0
;	global pool:126
;	Macro pool:51
	end

