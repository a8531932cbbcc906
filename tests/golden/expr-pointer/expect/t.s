;initmac()
;header()
;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
;gtext()
	
; **************code segment cseg*******************
	
  org _CSEG

;prologue()
	

; Begin Function 

	

main_
;immed()
	mov _primary, #1
;gpush
;gcall
	call _push_
;getmem(p)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
;gadd(0, 5)
;gpop
;gcall
	call _pop_
;swap
;gcall
	call _swap_
;gaslint()
;swap
;gcall
	call _swap_
	add _primary, _secondary
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;getmem(p)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
;gpush
;gcall
	call _push_
;getmem(q)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, q_
;gsub()
;gpop
;gcall
	call _pop_
;gcall
	call _sub_
;gasrint()
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;getmem(p)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
;gpush
;gcall
	call _push_
;immed()
	mov _primary, #1
;gaslint()
;gadd(5, 0)
;gpop
;gcall
	call _pop_
	add _primary, _secondary
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;getmem(s)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, s_
;gpush
;gcall
	call _push_
;immed()
	mov _primary, #1
;gadd(7, 0)
;gpop
;gcall
	call _pop_
	add _primary, _secondary
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;immed()
	mov _primary, #1
;gpush
;gcall
	call _push_
;getmem(p)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, p_
;gadd(0, 5)
;gpop
;gcall
	call _pop_
;swap
;gcall
	call _swap_
;gaslint()
;swap
;gcall
	call _swap_
	add _primary, _secondary
;gpush
;gcall
	call _push_
;getmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, n_
;gult()
;gpop
;gcall
	call _pop_
;gcall
	call _gult_
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;immed()
	mov _primary, #a_
;gpush
;gcall
	call _push_
;getmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, n_
;gaslint()
;gadd(0, 0)
;gpop
;gcall
	call _pop_
	add _primary, _secondary
;gpush
;gcall
	call _push_
;immed()
	mov _primary, #5
;gult()
;gpop
;gcall
	call _pop_
;gcall
	call _gult_
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;immed()
	mov _primary, #a_
;gpush
;gcall
	call _push_
;getmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov _primary, n_
;glt()
;FYI: WARNING: Signed chars are not implemented
;gpop
;gcall
	call _pop_
;gcall
	call _glt_
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
;immed()
	mov _primary, #a_
;gpush
;gcall
	call _push_
;immed()
	mov _primary, #1
;gaslint()
;gadd(0, 0)
;gpop
;gcall
	call _pop_
	add _primary, _secondary
;indirect(2)
;FYI: WARNING: only char ptrs are allowed
;gcall
	call _indr_
;putmem(n)
;FYI: WARNING: only char ptrs are allowed
	mov n_	, _primary
_1_
;modstk(0)
;galign(0)
;gret
	ret
;gdata()

;*******need shift/sub standard library********
	
	include 'slibpic.h'


;*******need compare standard library********
	
	include 'glibpic.h'

	

; **************data segment dseg*******************
	
  org _DSEG

;ppubext(etext)
;ppubext(edata)
;ppubext(p)
p_;defstorage()
	ds	1
;ppubext(q)
q_;defstorage()
	ds	1
;ppubext(s)
s_;defstorage()
	ds	1
;ppubext(n)
n_;defstorage()
	ds	1
;ppubext(a)
a_;defstorage()
	ds	4
;ppubext(main)

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:51

;trailer()
	end

