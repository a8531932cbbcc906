;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;int g140, g141, g142, g143, g144, g145, g146, g147;
;                                            ^
;******  global symbol table overflow  ******
;int g140, g141, g142, g143, g144, g145, g146, g147;
;                                                  ^
;******  global symbol table overflow  ******
;main() { g145 = 1; }
;    ^
;******  global symbol table overflow  ******
	

; Begin Function 

	

main_
	mov _primary, #1
;FYI: WARNING: only char ptrs are allowed
	mov g145_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g0_	ds	1
g1_	ds	1
g2_	ds	1
g3_	ds	1
g4_	ds	1
g5_	ds	1
g6_	ds	1
g7_	ds	1
g8_	ds	1
g9_	ds	1
g10_	ds	1
g11_	ds	1
g12_	ds	1
g13_	ds	1
g14_	ds	1
g15_	ds	1
g16_	ds	1
g17_	ds	1
g18_	ds	1
g19_	ds	1
g20_	ds	1
g21_	ds	1
g22_	ds	1
g23_	ds	1
g24_	ds	1
g25_	ds	1
g26_	ds	1
g27_	ds	1
g28_	ds	1
g29_	ds	1
g30_	ds	1
g31_	ds	1
g32_	ds	1
g33_	ds	1
g34_	ds	1
g35_	ds	1
g36_	ds	1
g37_	ds	1
g38_	ds	1
g39_	ds	1
g40_	ds	1
g41_	ds	1
g42_	ds	1
g43_	ds	1
g44_	ds	1
g45_	ds	1
g46_	ds	1
g47_	ds	1
g48_	ds	1
g49_	ds	1
g50_	ds	1
g51_	ds	1
g52_	ds	1
g53_	ds	1
g54_	ds	1
g55_	ds	1
g56_	ds	1
g57_	ds	1
g58_	ds	1
g59_	ds	1
g60_	ds	1
g61_	ds	1
g62_	ds	1
g63_	ds	1
g64_	ds	1
g65_	ds	1
g66_	ds	1
g67_	ds	1
g68_	ds	1
g69_	ds	1
g70_	ds	1
g71_	ds	1
g72_	ds	1
g73_	ds	1
g74_	ds	1
g75_	ds	1
g76_	ds	1
g77_	ds	1
g78_	ds	1
g79_	ds	1
g80_	ds	1
g81_	ds	1
g82_	ds	1
g83_	ds	1
g84_	ds	1
g85_	ds	1
g86_	ds	1
g87_	ds	1
g88_	ds	1
g89_	ds	1
g90_	ds	1
g91_	ds	1
g92_	ds	1
g93_	ds	1
g94_	ds	1
g95_	ds	1
g96_	ds	1
g97_	ds	1
g98_	ds	1
g99_	ds	1
g100_	ds	1
g101_	ds	1
g102_	ds	1
g103_	ds	1
g104_	ds	1
g105_	ds	1
g106_	ds	1
g107_	ds	1
g108_	ds	1
g109_	ds	1
g110_	ds	1
g111_	ds	1
g112_	ds	1
g113_	ds	1
g114_	ds	1
g115_	ds	1
g116_	ds	1
g117_	ds	1
g118_	ds	1
g119_	ds	1
g120_	ds	1
g121_	ds	1
g122_	ds	1
g123_	ds	1
g124_	ds	1
g125_	ds	1
g126_	ds	1
g127_	ds	1
g128_	ds	1
g129_	ds	1
g130_	ds	1
g131_	ds	1
g132_	ds	1
g133_	ds	1
g134_	ds	1
g135_	ds	1
g136_	ds	1
g137_	ds	1
g138_	ds	1
g139_	ds	1
g140_	ds	1
g141_	ds	1
g142_	ds	1
g143_	ds	1
g144_	ds	1
g145_	ds	1

;3 error(s) in compilation
;	literal pool:0
;	global pool:2072
;	Macro pool:51
	end

