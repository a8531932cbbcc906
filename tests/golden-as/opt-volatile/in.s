; The processor's registers and the globals the handler shares are read
; and written as the code says, optimised or not: both reads of PORTB,
; both stores to it and to the shared ticks stay, and nothing is taken
; for known after them; the store to the plain global g that the next
; store replaces goes.
	include '16c84.h'
  org _CSEG
main_
	mov _primary, #1
	mov PORTB_	, _primary
	mov PORTB_	, _primary
	mov _primary, PORTB_
	mov _primary, PORTB_
	mov g_	, _primary
	mov _primary, #2
	mov g_	, _primary
	mov _primary, #3
	mov ticks_	, _primary
	mov ticks_	, _primary
	mov _primary, ticks_
	mov g_	, _primary
	ret
isr_
	mov _primary, ticks_
	inc _primary
	mov ticks_	, _primary
	ret
  org _DSEG
g_	ds	1
ticks_	ds	1
;0 error(s) in compilation
	end
