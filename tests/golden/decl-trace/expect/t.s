;initmac()
;header()
;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
;gtext()
	
; **************code segment cseg*******************
	
  org _CSEG

;prologue()
	

; Begin Function 

	

main_
;galign(1)
;modstk(-1)
;galign(-1)
	sub _stackptr, #1
;galign(-1)
;gdata()
	

; **************data segment dseg*******************
	
  org _DSEG

_2_;defstorage()
	ds	2
;gtext()
	
; **************code segment cseg*******************
	
  org _CSEG

_1_
;modstk(0)
;galign(1)
	add _stackptr, #1
;gret
	ret
;gdata()
	

; **************data segment dseg*******************
	
  org _DSEG

;ppubext(etext)
;ppubext(edata)
;ppubext(main)

;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:51

;trailer()
	end

