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
;getmem(g)
	mov _primary, g_
;testjump(2,0)
	mov W, _primary
	jz _2_
;galign(1)
;modstk(-1)
;galign(-1)
	sub _stackptr, #1
;galign(-1)
;modstk(0)
;galign(1)
	add _stackptr, #1
_2_
;immed()
	mov _primary, #1
;putmem(g)
	mov g_	, _primary
;galign(1)
;modstk(-1)
;galign(-1)
	sub _stackptr, #1
;galign(-1)
;modstk(0)
;galign(1)
	add _stackptr, #1
_1_
;modstk(0)
;galign(0)
;gret
	ret
;gdata()
	

; **************data segment dseg*******************
	
  org _DSEG

;ppubext(etext)
;ppubext(edata)
;ppubext(g)
g_;defstorage()
	ds	1
;ppubext(main)

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51

;trailer()
	end

