;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
_1_
	ret
	

; Begin Function 

	

main_
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _push_
	;;(# args passed) mov W, #2
	call f_
	add _stackptr, #2
	;;(# args passed) mov W, #0
	call g_
	mov _primary, a_
	call _push_
	mov _primary, #1
	call _pop_
	add _primary, _secondary
	call _push_
	;;(# args passed) mov W, #1
	call h_
	add _stackptr, #1
;FYI: WARNING: only char ptrs are allowed
	mov _primary, fp_
	call _push_
	mov _primary, a_
	call _swaps_
	call _push_
	;;(# args passed) mov W, #1
FATAL ERROR in code generation
	add _stackptr, #1
	mov _primary, a_
	call _push_
	mov _primary, b_
	call _push_
	;;(# args passed) mov W, #1
	call g_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #2
	call f_
	add _stackptr, #2
	mov b_	, _primary
_2_
	add _stackptr, #1
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	1
fp_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:126
;	Macro pool:51
	end

