;initmac()
;header()
	include '16c84.h'
;gtext()
  org _CSEG
;prologue()
main_
;gdata()

;*******need shift/sub standard library********
	
	include 'slibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

_2_;defstorage()
	ds	1
;gtext()
	
; **************code segment cseg*******************
	
  org _CSEG

;getloc(s)
;immed()
	mov _primary, #_2_
;gpush
;gcall
	call _push_
	mov _primary, #3
;gsub()
	call _pop_
	call _sub_
_1_
	ret
  org _DSEG
;ppubext(x)
x_;defstorage()
	ds	1
;0 error(s) in compilation
	end
