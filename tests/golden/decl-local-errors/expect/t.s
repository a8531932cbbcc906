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
; int x, x;
;         ^
;******  already defined  ******
;x
	sub _stackptr, #1
; int *, z;
;      ^
;******  illegal symbol name  ******
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
; int w, *;
;         ^
;******  illegal symbol name  ******
; int w, *;
;         ^
;******  already defined  ******
;w
	sub _stackptr, #1
; char q[-2];
;          ^
;******  negative size illegal  ******
	sub _stackptr, #2
	mov _primary, #7
	add _primary, _stackptr
	call _push_
	mov _primary, #5
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
	mov _primary, #3
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	add _stackptr, #8
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;5 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:51
	end

