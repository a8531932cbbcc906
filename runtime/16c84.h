; zarvo run-time core: registers, reset vector, startup, halt and the
; stack and memory routines that every compiled program uses.
;
; Included by the translated program right after its target file, which
; defines __t_ram_first, __t_ram_end and __t_rom_words. The translator also
; defines __RT_CHECKED (1 = software-stack overflow checks) and __RT_DEPTH
; (1 = the functions count their call depth in __rt_depth) and __RT_WDT
; (1 = the watchdog is on: every loop of the run-time clears it) before it.
;
; Memory model: every value is an unsigned byte. _primary holds the value
; being computed (and a function's result), _secondary the left operand.
; The software stack is full and descending: _stackptr holds the address of
; the top item, and the empty stack is __t_ram_end + 1. It grows down towards
; the program's data, which end at __rt_data_end (defined by rt-end.inc).
;
; Rules for every routine: it is a leaf (one hardware stack level), may
; clobber W, FSR, STATUS and __rt_t0..__rt_t2, keeps PCLATH and _stackptr
; (except _push_ and _pop_), and keeps _primary unless it is the output.
; Code always runs in bank 0.

	cblock	__t_ram_first
	_primary
	_secondary
	_stackptr
	__rt_t0
	__rt_t1
	__rt_t2
	endc
	if	__RT_DEPTH
	cblock
	__rt_depth
	endc
	endif

	org	0
	goto	__rt_start
; A function entered deeper than the hardware stack allows comes here with
; its index in __rt_t0 (counted builds only). It sits in a word before the
; interrupt vector, which costs no program memory.
__rt_cfault
	goto	__rt_cfault

; Interrupts are never enabled, so the start code sits at the interrupt vector.
	org	4
__rt_start
	clrf	STATUS
	clrf	PCLATH
; Clear all general-purpose RAM: C zero-initialisation of globals and statics.
	movlw	__t_ram_first
	movwf	FSR
__rt_clear
	if	__RT_WDT
	clrwdt
	endif
	clrf	INDF
	incf	FSR,F
	movlw	(__t_ram_end + 1) & 0xFF
	xorwf	FSR,W
	btfss	STATUS,Z
	goto	__rt_clear
	movlw	(__t_ram_end + 1) & 0xFF
	movwf	_stackptr
	call	main_
; main's result is in _primary. The simulator stops here.
__rt_halt
	if	__RT_WDT
	clrwdt
	endif
	goto	__rt_halt
; Software stack ran into the data (checked build only).
__rt_fault
	goto	__rt_fault
	if	__RT_DEPTH
; Return of a function in a counted build: one level less.
__rt_leave
	decf	__rt_depth,F
	return
	endif

; _push_: push _primary.
;   in: _primary, _stackptr   out: _stackptr - 1, [_stackptr] = _primary
;   clobbers: W, FSR, STATUS. Checked build: goes to __rt_fault when the new
;   top would lie inside the data.
_push_
	decf	_stackptr,F
	if	__RT_CHECKED
	movlw	__rt_data_end
	subwf	_stackptr,W
	btfss	STATUS,C
	goto	__rt_fault
	endif
	movf	_stackptr,W
	movwf	FSR
	movf	_primary,W
	movwf	INDF
	return

; _pop_: pop into _secondary.
;   in: _stackptr   out: _secondary = [_stackptr], _stackptr + 1
;   clobbers: W, FSR, STATUS
_pop_
	movf	_stackptr,W
	movwf	FSR
	movf	INDF,W
	movwf	_secondary
	incf	_stackptr,F
	return

; _swap_: exchange _primary and _secondary.   clobbers: W, STATUS
_swap_
	movf	_primary,W
	xorwf	_secondary,F
	xorwf	_secondary,W
	xorwf	_secondary,F
	movwf	_primary
	return

; _swaps_: exchange _primary and the top of the stack [_stackptr].
;   clobbers: W, FSR, STATUS
_swaps_
	movf	_stackptr,W
	movwf	FSR
	movf	_primary,W
	xorwf	INDF,F
	xorwf	INDF,W
	xorwf	INDF,F
	movwf	_primary
	return

; _indr_: _primary = [_primary] (load through an address).
;   clobbers: W, FSR, STATUS
_indr_
	movf	_primary,W
	movwf	FSR
	movf	INDF,W
	movwf	_primary
	return

; _putstk_: [_secondary] = _primary (store through an address); _primary
;   keeps the stored value, the value of the assignment.
;   clobbers: W, FSR
_putstk_
	movf	_secondary,W
	movwf	FSR
	movf	_primary,W
	movwf	INDF
	return
