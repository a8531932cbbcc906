;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, g_
	jmp _2_
	sub _stackptr, #1
_4_
	sub _stackptr, #1
; case 8:
;       ^
;******  case label at wrong stack level  ******
	mov _primary, #0
	add _primary, _stackptr
	call _push_
	mov _primary, #2
	add _primary, _stackptr
;FYI: WARNING: only char ptrs are allowed
	call _indr_
	call _pop_
;FYI: WARNING: only char ptrs are allowed
	call _putstk_
; default:
;        ^
;******  case label at wrong stack level  ******
	mov _primary, #1
	mov g_	, _primary
	add _stackptr, #1
_5_
	mov _primary, #2
	mov g_	, _primary
	add _stackptr, #1
	jmp _3_
_2_
	sub _stackptr, #1
	cje _primary,#7, _4_
	cje _primary,#9, _5_
	add _stackptr, #1
	jmp _3_
_3_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;2 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

