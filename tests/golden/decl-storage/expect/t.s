;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

f_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

a_	ds	1
b_	ds	10
d_	ds	1
m_	ds	5
p_	ds	1
n_	ds	1
q_	ds	4
e_	ds	1
g_	ds	1
h_	ds	1
x_	ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:252
;	Macro pool:51
	end

