/* Subtracts in one step and shifts one bit per loop pass, with the count in _primary running down
   to 0. Z carries the loop test: movf sets it for a count of 0 on entry and decf updates it at the
   end of each pass, so nothing placed between there and the test may change it. Clearing the carry
   before each rotate makes a 0 enter the byte. For 3 << 2, _secondary goes 3, 6, 12 before the
   tail copies it to _primary. */
; zarvo run-time: subtraction and shifts. Unsigned bytes throughout.
; Every routine is a leaf; clobbers W, STATUS and _secondary.
; interrupt-safe: registers only, all saved by the interrupt entry.
; Each part is placed only when its __RT_USE_ symbol is 1 (__RT_USE_SUB,
; __RT_USE_ASL, __RT_USE_ASR, and __RT_USE_SHTAIL for the tails the two
; shifts share; 16c84.h says who defines them).

; Without __RT_PLACE (the literal translation, -O0) the translator names
; no part, and all of them are placed.
	ifndef	__RT_PLACE
__RT_USE_SUB	equ	1
__RT_USE_ASL	equ	1
__RT_USE_ASR	equ	1
__RT_USE_SHTAIL	equ	1
	endif

	if	__RT_USE_SUB
; _sub_: _primary = _secondary - _primary (mod 256).
_sub_
	movf	_primary,W
	subwf	_secondary,W
	movwf	_primary
	return
	endif

	if	__RT_USE_ASL
; _asl_: _primary = _secondary << _primary; 0 for a count of 8 or more.
;   uses: the shared tails (__RT_USE_SHTAIL).
_asl_
	movlw	8
	subwf	_primary,W
	btfsc	STATUS,C
	goto	__rt_sh_zero
	movf	_primary,F
__rt_asl_loop
	if	__RT_WDT
	clrwdt
	endif
	btfsc	STATUS,Z
	goto	__rt_sh_done
	bcf	STATUS,C
	rlf	_secondary,F
	decf	_primary,F
	goto	__rt_asl_loop
	endif

	if	__RT_USE_ASR
; _asr_: _primary = _secondary >> _primary, logical; 0 for a count of 8 or more.
;   uses: the shared tails (__RT_USE_SHTAIL).
_asr_
	movlw	8
	subwf	_primary,W
	btfsc	STATUS,C
	goto	__rt_sh_zero
	movf	_primary,F
__rt_asr_loop
	if	__RT_WDT
	clrwdt
	endif
	btfsc	STATUS,Z
	goto	__rt_sh_done
	bcf	STATUS,C
	rrf	_secondary,F
	decf	_primary,F
	goto	__rt_asr_loop
	endif

	if	__RT_USE_SHTAIL
; Shared tails of the shifts.
__rt_sh_done
	movf	_secondary,W
	movwf	_primary
	return
__rt_sh_zero
	clrf	_primary
	return
	endif
