; zarvo run-time core: registers, reset vector, startup, halt and the
; stack and memory routines that every compiled program uses.
;
; Included by the translated program right after its target file, which
; defines __t_ram_first, __t_ram_end and __t_rom_words. The translator also
; defines __RT_CHECKED (1 = software-stack overflow checks) and __RT_DEPTH
; (1 = the functions count their call depth in __rt_depth) and __RT_WDT
; (1 = the watchdog is on: every loop of the run-time clears it) before it,
; and __RT_ISR only when the program has an interrupt handler (a function isr).
; Each stack and memory routine below is placed only when its __RT_USE_
; symbol is 1 (_push_ under __RT_USE_PUSH, ...). At -O1 the translator
; defines __RT_PLACE and every such symbol of the core and of each library
; it includes, 1 for the routines the final code reaches; without
; __RT_PLACE (-O0) every routine is placed.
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
;
; Interrupts: the handler's entry (__rt_isr) saves and restores W, STATUS,
; PCLATH, FSR, _primary, _secondary and __rt_t0..__rt_t2, and the handler
; pushes below _stackptr. So code is interrupt-safe when all its state lives
; in those registers and every live stack byte lies at or above _stackptr:
; the stack pointer moves down before a byte below it is written, and moves
; up only after the bytes it leaves have been read. Each routine says how
; it keeps that rule. A byte that the program's own code and the handler
; both change (a global) is the program's business, not the run-time's.

	ifndef	__RT_PLACE
__RT_USE_PUSH	equ	1
__RT_USE_POP	equ	1
__RT_USE_SWAP	equ	1
__RT_USE_SWAPS	equ	1
__RT_USE_INDR	equ	1
__RT_USE_PUTSTK	equ	1
	endif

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
	ifdef	__RT_ISR
; The interrupt entry keeps W and STATUS here, the rest on the software
; stack. W is stored before the entry knows the bank, so its byte must be
; seen in both banks: on the 16C84 and 16F84 all of the RAM is, on other
; targets the target file names a byte of the shared RAM as __t_wsave.
	ifdef	__t_wsave
__rt_wsave	equ	__t_wsave
	else
	cblock
	__rt_wsave
	endc
	endif
	cblock
	__rt_ssave
	endc
	endif

	org	0
	goto	__rt_start
; A function entered deeper than the hardware stack allows comes here with
; its index in __rt_t0 (counted builds only). It sits in a word before the
; interrupt vector, which costs no program memory.
__rt_cfault
	goto	__rt_cfault

	ifdef	__RT_ISR
	org	4
	goto	__rt_isr
	else
; Without a handler interrupts are never enabled, so the start code sits at
; the interrupt vector.
	org	4
	endif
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

	ifdef	__RT_ISR
; Interrupt entry, reached from the vector with GIE cleared by the processor,
; in whatever bank the interrupted code was. Saves W and STATUS in their
; bytes and FSR, PCLATH, _primary, _secondary, __rt_t0..__rt_t2 in seven
; bytes of the software stack, then calls isr_ in bank 0 with PCLATH 0 on
; that same stack: the interrupted code keeps all its live stack bytes at or
; above _stackptr, and the handler's pushes go below the saved context.
; The handler must not set GIE (no nested interrupts); retfie sets it.
; Checked build: the seven bytes are checked against the data like a push.
; Counted build: the entry counts two levels in __rt_depth, the interrupt's
; own and that of a run-time routine it may have interrupted, so isr_ and
; each function it calls trap at __rt_cfault when entered at a level that
; could leave the hardware stack short, as functions of main do.
__rt_isr
	movwf	__rt_wsave
	swapf	STATUS,W		; swapf keeps the flags
	clrf	STATUS			; bank 0, IRP 0
	movwf	__rt_ssave
	movlw	7
	subwf	_stackptr,F		; the stack moves first, then is written
	if	__RT_CHECKED
	movlw	__rt_data_end
	subwf	_stackptr,W
	btfss	STATUS,C
	goto	__rt_fault
	endif
; FSR goes to [_stackptr + 6] without a spare byte: W = FSR ^ address,
; then FSR ^= W makes FSR the address and FSR ^ W the old FSR again.
	movlw	6
	addwf	_stackptr,W
	xorwf	FSR,W
	xorwf	FSR,F
	xorwf	FSR,W
	movwf	INDF
	decf	FSR,F
	movf	PCLATH,W
	movwf	INDF
	decf	FSR,F
	movf	_primary,W
	movwf	INDF
	decf	FSR,F
	movf	_secondary,W
	movwf	INDF
	decf	FSR,F
	movf	__rt_t0,W
	movwf	INDF
	decf	FSR,F
	movf	__rt_t1,W
	movwf	INDF
	decf	FSR,F
	movf	__rt_t2,W
	movwf	INDF
	clrf	PCLATH
	if	__RT_DEPTH
	incf	__rt_depth,F
	incf	__rt_depth,F
	endif
	call	isr_
	if	__RT_DEPTH
	decf	__rt_depth,F
	decf	__rt_depth,F
	endif
; isr_ returns in bank 0 with _stackptr where the entry left it.
	movf	_stackptr,W
	movwf	FSR
	movf	INDF,W
	movwf	__rt_t2
	incf	FSR,F
	movf	INDF,W
	movwf	__rt_t1
	incf	FSR,F
	movf	INDF,W
	movwf	__rt_t0
	incf	FSR,F
	movf	INDF,W
	movwf	_secondary
	incf	FSR,F
	movf	INDF,W
	movwf	_primary
	incf	FSR,F
	movf	INDF,W
	movwf	PCLATH
	incf	FSR,F
	movlw	7
	addwf	_stackptr,F		; interrupts are off: the last read may follow
	movf	INDF,W
	movwf	FSR
	swapf	__rt_ssave,W
	movwf	STATUS			; the interrupted bank again
	swapf	__rt_wsave,F		; W back without touching the flags
	swapf	__rt_wsave,W
	retfie
	endif

	if	__RT_USE_PUSH
; _push_: push _primary.
;   in: _primary, _stackptr   out: _stackptr - 1, [_stackptr] = _primary
;   clobbers: W, FSR, STATUS. Checked build: goes to __rt_fault when the new
;   top would lie inside the data.
;   interrupt-safe: _stackptr moves down (one decf) before the new top is
;   written, so a handler's push never lands on it.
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
	endif

	if	__RT_USE_POP
; _pop_: pop into _secondary.
;   in: _stackptr   out: _secondary = [_stackptr], _stackptr + 1
;   clobbers: W, FSR, STATUS
;   interrupt-safe: the top is read before _stackptr moves up (one incf).
_pop_
	movf	_stackptr,W
	movwf	FSR
	movf	INDF,W
	movwf	_secondary
	incf	_stackptr,F
	return
	endif

	if	__RT_USE_SWAP
; _swap_: exchange _primary and _secondary.   clobbers: W, STATUS
;   interrupt-safe: registers only.
_swap_
	movf	_primary,W
	xorwf	_secondary,F
	xorwf	_secondary,W
	xorwf	_secondary,F
	movwf	_primary
	return
	endif

	if	__RT_USE_SWAPS
; _swaps_: exchange _primary and the top of the stack [_stackptr].
;   clobbers: W, FSR, STATUS
;   interrupt-safe: the byte it changes is at _stackptr, which stays put.
_swaps_
	movf	_stackptr,W
	movwf	FSR
	movf	_primary,W
	xorwf	INDF,F
	xorwf	INDF,W
	xorwf	INDF,F
	movwf	_primary
	return
	endif

	if	__RT_USE_INDR
; _indr_: _primary = [_primary] (load through an address).
;   clobbers: W, FSR, STATUS
;   interrupt-safe: only reads memory.
_indr_
	movf	_primary,W
	movwf	FSR
	movf	INDF,W
	movwf	_primary
	return
	endif

	if	__RT_USE_PUTSTK
; _putstk_: [_secondary] = _primary (store through an address); _primary
;   keeps the stored value, the value of the assignment.
;   clobbers: W, FSR
;   interrupt-safe: one store; the compiler's addresses are globals or
;   locals and arguments at or above _stackptr, never below it.
_putstk_
	movf	_secondary,W
	movwf	FSR
	movf	_primary,W
	movwf	INDF
	return
	endif
