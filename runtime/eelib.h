; zarvo run-time: the data EEPROM from C, eeread(addr) and eewrite(addr, value).
; Placed by the translator only when the program calls them; it defines
; __RT_EEREAD and __RT_EEWRITE (1 = the routine is called). The target file
; gives __t_ee_bank, the bank of EEDATA and EEADR (0 on the 16C84 and the
; 16F84, 1 on the 16F628A); EECON1 and EECON2 are in bank 1 everywhere.
;
; Called like a C function: the arguments are on the software stack, the
; last one on top ([_stackptr]), the caller removes them; the result is in
; _primary. Both are leaves and return in bank 0.
;   clobbers: W, FSR, STATUS, __rt_t0
; The software stack is only read above its top, so an interrupt that pushes
; below it cannot disturb the arguments.

; Selects the bank of EEDATA and EEADR, and goes back to bank 0.
__rt_eebank	macro
	if	__t_ee_bank
	bsf	STATUS,RP0
	endif
	endm
__rt_eebank0	macro
	if	__t_ee_bank
	bcf	STATUS,RP0
	endif
	endm

	if	__RT_EEREAD
; eeread_: _primary = the EEPROM byte at addr.
;   in: [_stackptr] = addr
eeread_
	movf	_stackptr,W
	movwf	FSR
	movf	INDF,W
	__rt_eebank
	movwf	EEADR
	__rt_eebank0
	bsf	STATUS,RP0
	bsf	EECON1,RD
	bcf	STATUS,RP0
	__rt_eebank
	movf	EEDATA,W
	__rt_eebank0
	movwf	_primary
	return
	endif

	if	__RT_EEWRITE
; eewrite_: writes value to the EEPROM byte at addr and waits until the
; write has finished (some milliseconds on the chip). _primary = value.
;   in: [_stackptr] = value, [_stackptr + 1] = addr
; The data sheet's sequence: WREN, 0x55 and 0xAA to EECON2, then WR, with
; interrupts held off from the first write to EECON2 until WR is set; GIE
; is kept in __rt_t0 and put back afterwards.
eewrite_
	movf	_stackptr,W
	movwf	FSR
	movf	INDF,W
	movwf	_primary
	__rt_eebank
	movwf	EEDATA
	__rt_eebank0
	incf	FSR,F
	movf	INDF,W
	__rt_eebank
	movwf	EEADR
	__rt_eebank0
	movf	INTCON,W
	movwf	__rt_t0
; An interrupt accepted while bcf runs returns with GIE set: clear it again.
__rt_ee_gie
	bcf	INTCON,GIE
	btfsc	INTCON,GIE
	goto	__rt_ee_gie
	bsf	STATUS,RP0
	bsf	EECON1,WREN
	movlw	0x55
	movwf	EECON2
	movlw	0xAA
	movwf	EECON2
	bsf	EECON1,WR
	bcf	EECON1,WREN
	bcf	STATUS,RP0
	btfsc	__rt_t0,GIE
	bsf	INTCON,GIE
; WR stays set until the write has finished.
__rt_ee_wait
	if	__RT_WDT
	clrwdt
	endif
	bsf	STATUS,RP0
	btfsc	EECON1,WR
	goto	__rt_ee_busy
	bcf	STATUS,RP0
	return
__rt_ee_busy
	bcf	STATUS,RP0
	goto	__rt_ee_wait
	endif
