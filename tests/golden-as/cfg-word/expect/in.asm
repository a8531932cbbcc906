; gpasm source written by zarvo-as from in.s for the 16f628a
	radix	dec	; 1
__RT_CHECKED	equ	0	; 1
__RT_MIN_STACK	equ	4	; 1
__RT_DEPTH	equ	0	; 1
; configuration word: oscillator HS, watchdog on, power-up timer off (--config osc=hs,wdt=on,pwrt=off)	; 1
__RT_OSC	equ	2	; 1
__RT_WDT	equ	1	; 1
__RT_PWRT	equ	0	; 1
	include	"target-16f628a.inc"	; 1
__RT_PLACE	equ	1	; 1
__RT_USE_PUSH	equ	0	; 1
__RT_USE_POP	equ	0	; 1
__RT_USE_SWAP	equ	0	; 1
__RT_USE_SWAPS	equ	0	; 1
__RT_USE_INDR	equ	0	; 1
__RT_USE_PUTSTK	equ	0	; 1
	include	"16c84.h"	; 1
main_	; 3
	movlw	0x01	; 4
	movwf	_primary	; 4
	return	; 5
	include	"rt-end.inc"	; 7
	end	; 7
