;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
	sub _stackptr, #1
; int l40;
;        ^
;******  local symbol table overflow  ******
	mov _primary, #1
	add _primary, _stackptr
	call _push_
	mov _primary, #49
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
_1_
	add _stackptr, #41
	ret
	

; **************data segment dseg*******************
	
  org _DSEG


;1 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:51
	end

