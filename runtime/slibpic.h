; zarvo run-time: subtraction and shifts. Unsigned bytes throughout.
; Every routine is a leaf; clobbers W, STATUS and _secondary.
; interrupt-safe: registers only, all saved by the interrupt entry.

; _sub_: _primary = _secondary - _primary (mod 256).
_sub_
	movf	_primary,W
	subwf	_secondary,W
	movwf	_primary
	return

; _asl_: _primary = _secondary << _primary; 0 for a count of 8 or more.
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

; _asr_: _primary = _secondary >> _primary, logical; 0 for a count of 8 or more.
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

; Shared tails of the shifts.
__rt_sh_done
	movf	_secondary,W
	movwf	_primary
	return
__rt_sh_zero
	clrf	_primary
	return
