; After a native skip a line must stay one instruction, and a skip cannot
; test a register outside bank 0.
	include '16c84.h'
  org _CSEG
main_
	btfss STATUS,Z
	mov W, TRISB_
	btfsc STATUS,Z
	mov W, PORTB_
	btfsc TRISB_,0
	ret
;0 error(s) in compilation
	end
