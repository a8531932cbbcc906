;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
;int a, a;
;        ^
;******  already defined  ******
;a
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	ret
	

; Begin Function 

	

g_
;g(x, y) int x, x; { }
;                ^
;******  already defined  ******
;x
;g(x, y) int x, x; { }
;                  ^
;******  wrong number args  ******
_2_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;3 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

