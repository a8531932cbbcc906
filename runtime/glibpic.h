; zarvo run-time: comparisons and the truth value.
; in: _secondary (left operand), _primary (right operand)
; out: _primary = 1 when the relation holds, else 0. Unsigned bytes: the
; plain and the pointer families compare the same way.
; Every routine is a leaf; clobbers W and STATUS.
; interrupt-safe: registers only, all saved by the interrupt entry.

; _geq_: _secondary == _primary
_geq_
	movf	_primary,W
	xorwf	_secondary,W
	btfsc	STATUS,Z
	goto	__rt_true
	goto	__rt_false

; _gne_: _secondary != _primary
_gne_
	movf	_primary,W
	xorwf	_secondary,W
	btfss	STATUS,Z
	goto	__rt_true
	goto	__rt_false

; _glt_, _gult_: _secondary < _primary
_glt_
_gult_
	movf	_primary,W
	subwf	_secondary,W
	btfss	STATUS,C
	goto	__rt_true
	goto	__rt_false

; _gge_, _guge_: _secondary >= _primary
_gge_
_guge_
	movf	_primary,W
	subwf	_secondary,W
	btfsc	STATUS,C
	goto	__rt_true
	goto	__rt_false

; _ggt_, _gugt_: _secondary > _primary, that is _primary < _secondary
_ggt_
_gugt_
	movf	_secondary,W
	subwf	_primary,W
	btfss	STATUS,C
	goto	__rt_true
	goto	__rt_false

; _gle_, _gule_: _secondary <= _primary, that is _primary >= _secondary
_gle_
_gule_
	movf	_secondary,W
	subwf	_primary,W
	btfsc	STATUS,C
	goto	__rt_true
	goto	__rt_false

; _bool_: _primary = 1 if _primary is not 0, else 0.
_bool_
	movf	_primary,F
	btfsc	STATUS,Z
	return
__rt_true
	movlw	1
	movwf	_primary
	return
__rt_false
	clrf	_primary
	return
