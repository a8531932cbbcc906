; The program has its own eeread: only eewrite comes from the library.
	include '16c84.h'
  org _CSEG
main_
	mov _primary, #3
	call _push_
	call eeread_
	add _stackptr, #1
	call _push_
	call _push_
	call eewrite_
	add _stackptr, #2
	ret
eeread_
	mov _primary, #9
	ret
;0 error(s) in compilation
	end
