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
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #100
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #200
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #300
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #400
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #500
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #600
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #700
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #800
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #900
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1000
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1100
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1200
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1300
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1400
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1500
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1600
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1700
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1800
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1900
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
; n = "abcd";
;        ^
;******  string space exhausted  ******
	mov _primary, #1997
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #7
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
	mov _primary, #1999
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
; n = "f";
;      ^
;******  string space exhausted  ******
	mov _primary, #2000
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
_1_
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'
	retw 0
	retw 'BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB'
	retw 0
	retw 'CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC'
	retw 0
	retw 'DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD'
	retw 0
	retw 'EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE'
	retw 0
	retw 'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'
	retw 0
	retw 'GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG'
	retw 0
	retw 'HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH'
	retw 0
	retw 'IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII'
	retw 0
	retw 'JJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJ'
	retw 0
	retw 'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK'
	retw 0
	retw 'LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL'
	retw 0
	retw 'MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM'
	retw 0
	retw 'NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN'
	retw 0
	retw 'OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO'
	retw 0
	retw 'PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP'
	retw 0
	retw 'QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ'
	retw 0
	retw 'RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR'
	retw 0
	retw 'SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS'
	retw 0
	retw 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz'
	retw 0
	retw 'ab'
	retw 0
	

; **************data segment dseg*******************
	
  org _DSEG

n_	ds	1

;2 error(s) in compilation
;	literal pool:2000
;	global pool:56
;	Macro pool:51
	end

