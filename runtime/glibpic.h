/* Compares two bytes with one XOR or one subtraction and turns the resulting flag into 1 or 0.
   Equality tests Z after the XOR; the order tests use the carry, which subwf leaves set when no
   borrow occurs, so 3 < 5 computes 3 - 5, finds carry clear and yields 1. Greater and
   less-or-equal load the operands the other way round, so one carry test is enough. The compares
   jump to the shared tails, whose return goes straight to the caller and costs no further stack
   level. _bool_ falls through into __rt_true, so nothing may be placed between them. */
; zarvo run-time: comparisons and the truth value.
; in: _secondary (left operand), _primary (right operand)
; out: _primary = 1 when the relation holds, else 0. Unsigned bytes: the
; plain and the pointer families compare the same way.
; Every routine is a leaf; clobbers W and STATUS.
; interrupt-safe: registers only, all saved by the interrupt entry.
; Each routine is placed only when its __RT_USE_ symbol is 1 (__RT_USE_GEQ,
; ..., __RT_USE_GLT for _glt_ and _gult_, ..., __RT_USE_BOOL, and
; __RT_USE_TRUTH for __rt_true and __rt_false, which all of them use;
; 16c84.h says who defines them).

; Without __RT_PLACE (the literal translation, -O0) the translator names
; no part, and all of them are placed.
	ifndef	__RT_PLACE
__RT_USE_GEQ	equ	1
__RT_USE_GNE	equ	1
__RT_USE_GLT	equ	1
__RT_USE_GGE	equ	1
__RT_USE_GGT	equ	1
__RT_USE_GLE	equ	1
__RT_USE_BOOL	equ	1
__RT_USE_TRUTH	equ	1
	endif

	if	__RT_USE_GEQ
; _geq_: _secondary == _primary
_geq_
	movf	_primary,W
	xorwf	_secondary,W
	btfsc	STATUS,Z
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_GNE
; _gne_: _secondary != _primary
_gne_
	movf	_primary,W
	xorwf	_secondary,W
	btfss	STATUS,Z
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_GLT
; _glt_, _gult_: _secondary < _primary
_glt_
_gult_
	movf	_primary,W
	subwf	_secondary,W
	btfss	STATUS,C
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_GGE
; _gge_, _guge_: _secondary >= _primary
_gge_
_guge_
	movf	_primary,W
	subwf	_secondary,W
	btfsc	STATUS,C
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_GGT
; _ggt_, _gugt_: _secondary > _primary, that is _primary < _secondary
_ggt_
_gugt_
	movf	_secondary,W
	subwf	_primary,W
	btfss	STATUS,C
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_GLE
; _gle_, _gule_: _secondary <= _primary, that is _primary >= _secondary
_gle_
_gule_
	movf	_secondary,W
	subwf	_primary,W
	btfsc	STATUS,C
	goto	__rt_true
	goto	__rt_false
	endif

	if	__RT_USE_BOOL
; _bool_: _primary = 1 if _primary is not 0, else 0.
; It runs on into __rt_true, the part after it (__RT_USE_TRUTH).
_bool_
	movf	_primary,F
	btfsc	STATUS,Z
	return
	endif
	if	__RT_USE_TRUTH
; The truth values, the shared tails of the compares.
__rt_true
	movlw	1
	movwf	_primary
	return
__rt_false
	clrf	_primary
	return
	endif
