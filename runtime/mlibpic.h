/* Multiplies and divides one bit per pass, in eight passes. The product adds _secondary for each
   set bit of the multiplier, lowest first, and doubles _secondary after each pass: 5 * 3 adds 5,
   then 10. The old carry that rrf brings into __rt_t0 is never tested within eight passes.
   Division clears the carry so that a 0 enters _secondary, and sets that bit when the divisor
   fits, so the quotient replaces the dividend. The final moves copy it to _primary before the
   remainder overwrites _secondary: 7 / 2 gives 3 and 1. */
; zarvo run-time: multiplication and division. Unsigned bytes throughout.
; Every routine is a leaf, placed only when its __RT_USE_ symbol is 1
; (__RT_USE_MUL, __RT_USE_DIV; 16c84.h says who defines them).
; interrupt-safe: both work in _primary, _secondary and __rt_t0..__rt_t2
; only, which the interrupt entry saves, and touch no memory.

; Without __RT_PLACE (the literal translation, -O0) the translator names
; no part, and all of them are placed.
	ifndef	__RT_PLACE
__RT_USE_MUL	equ	1
__RT_USE_DIV	equ	1
	endif

	if	__RT_USE_MUL
; _mul_: _primary = low byte of _secondary * _primary.
;   clobbers: W, STATUS, _secondary, __rt_t0, __rt_t1
_mul_
	movf	_primary,W
	movwf	__rt_t0
	clrf	_primary
	movlw	8
	movwf	__rt_t1
__rt_mul_loop
	if	__RT_WDT
	clrwdt
	endif
	rrf	__rt_t0,F
	btfss	STATUS,C
	goto	__rt_mul_skip
	movf	_secondary,W
	addwf	_primary,F
__rt_mul_skip
	bcf	STATUS,C
	rlf	_secondary,F
	decfsz	__rt_t1,F
	goto	__rt_mul_loop
	return
	endif

	if	__RT_USE_DIV
; _div_: _secondary / _primary, unsigned.
;   in: _secondary = dividend, _primary = divisor
;   out: _primary = quotient, _secondary = remainder
;   A divisor of 0 gives quotient 0 and leaves the dividend as remainder.
;   clobbers: W, STATUS, __rt_t0, __rt_t1, __rt_t2
_div_
	movf	_primary,W
	btfsc	STATUS,Z
	return
	movwf	__rt_t0
	clrf	__rt_t1
	movlw	8
	movwf	__rt_t2
; Shift-and-subtract: the dividend shifts out of _secondary into the partial
; remainder __rt_t1 while the quotient bits shift in. The remainder can pass
; 255 after its shift; the carry then says it exceeds the divisor.
__rt_div_loop
	if	__RT_WDT
	clrwdt
	endif
	bcf	STATUS,C
	rlf	_secondary,F
	rlf	__rt_t1,F
	btfsc	STATUS,C
	goto	__rt_div_sub
	movf	__rt_t0,W
	subwf	__rt_t1,W
	btfss	STATUS,C
	goto	__rt_div_next
__rt_div_sub
	movf	__rt_t0,W
	subwf	__rt_t1,F
	bsf	_secondary,0
__rt_div_next
	decfsz	__rt_t2,F
	goto	__rt_div_loop
	movf	_secondary,W
	movwf	_primary
	movf	__rt_t1,W
	movwf	_secondary
	return
	endif
