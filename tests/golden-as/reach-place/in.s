; Only the parts the final code reaches are placed: _mul_ (called twice,
; a loop: always a call), _asl_ and the tails of the shifts it jumps to.
; _div_, _sub_ and _asr_ are not named, no compare is, so glibpic.h is not
; included; of the core only _push_ and _pop_ (the call of f_) are placed.
	include '16c84.h'
  org _CSEG
main_
	mov _secondary, g_
	mov _primary, #3
	call _mul_
	mov _secondary, _primary
	call _mul_
	mov _secondary, _primary
	mov _primary, #2
	call _asl_
	call _push_
	call f_
	inc _stackptr
	mov g_, _primary
	ret
f_
	call _pop_
	dec _stackptr
	mov _primary, _secondary
	ret
	include 'mlibpic.h'
	include 'slibpic.h'
	include 'glibpic.h'
  org _DSEG
g_	ds 1
;0 error(s) in compilation
	end
