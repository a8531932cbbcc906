;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

; Begin Function 
f_
	mov _primary, #1
	add _primary, _stackptr
	call _indr_
	call _push_
	mov _primary, #-5
	call _pop_
	add _primary, _secondary
	or _primary, _secondary
	and _primary, _secondary
	mov W, _secondary
	xor _primary, W
	mov W, #1
	xor _primary, W
	neg _primary
	not _primary
	inc _primary
	dec _primary
;FYI: WARNING: only char ptrs are allowed
;FYI: WARNING: Signed chars are not implemented
	;;(# args passed) mov W, #2
	call g_
	add _stackptr, #2
	sub _stackptr, #3
	mov _primary, #300
	mov _primary, #arr_
	mov _primary, #_4_
	mov _primary, arr_
	mov arr_	, _primary
	mov W, _primary
	jz _5_
	mov W, _primary
	jnz _6_
	jmp _7_
_5_
_6_
	cje _primary,#5, _7_
	cje _primary,#-1, _8_
_7_
_8_
	ret
g_
	ret

; Begin global string table

_string_table_
	jmp PC+W
_0_	retw 'Hi'
	retw 0
	retw ''
	retw 0
	retw 'a;b'
	retw 39
	retw 10
	retw 0

;*******need mult/div standard library********
	
	include 'mlibpic.h'

;*******need shift/sub standard library********
	
	include 'slibpic.h'

;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

arr_	ds	3
_4_	ds	1

;0 error(s) in compilation
;	literal pool:8
;	global pool:56
;	Macro pool:51
	end
