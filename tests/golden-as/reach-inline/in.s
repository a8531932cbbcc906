; Calls written in place. main_ is optimised: its one call of _sub_ (three
; words in place against one and the routine's four) and its one call of
; _geq_ (six words against one and five: as many, and faster) are written
; in place; _bool_, called three times, stays a call (twelve words against
; three and three), and so the truth values stay placed for it. f_ holds
; inline assembler: its call of _swap_ stays, and so does _swap_.
	include '16c84.h'
  org _CSEG
main_
	mov _secondary, g_
	mov _primary, h_
	call _sub_
	mov g_, _primary
	mov _secondary, h_
	call _geq_
	mov h_, _primary
	mov _primary, g_
	call _bool_
	mov b1_, _primary
	mov _primary, h_
	call _bool_
	mov b2_, _primary
	call f_
	call _bool_
	mov b3_, _primary
	ret
f_
	mov _secondary, g_
	mov _primary, h_
	call _swap_
	nop
	ret
	include 'slibpic.h'
	include 'glibpic.h'
  org _DSEG
g_	ds 1
h_	ds 1
b1_	ds 1
b2_	ds 1
b3_	ds 1
;0 error(s) in compilation
	end
