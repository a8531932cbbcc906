	include '16c84.h'
  org _CSEG
main_
	mov _primary, STATUS_
	mov FSR_	, _primary
	mov _primary, #INDF_
	mov _primary, PCL_
	inc PCLATH_
	mov _primary, STATUS_
	mov _primary, TRISB_
	ret
;0 error(s) in compilation
	end
