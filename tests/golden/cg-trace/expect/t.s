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
;getmem(c)
	mov _primary, c_
;gpush
;gcall
	call _push_
;immed()
	mov _primary, #1
;gsub()
;gpop
;gcall
	call _pop_
;gcall
	call _sub_
;putmem(c)
	mov c_	, _primary
_1_
;modstk(0)
;galign(0)
;gret
	ret
;gdata()

;*******need shift/sub standard library********
	
	include 'slibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

;ppubext(etext)
;ppubext(edata)
;ppubext(c)
c_;defstorage()
	ds	1
;ppubext(main)

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51

;trailer()
	end

