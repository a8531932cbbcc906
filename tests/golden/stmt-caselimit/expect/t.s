;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
	mov _primary, g_
	jmp _2_
_4_
_5_
_6_
_7_
_8_
_9_
_10_
_11_
_12_
_13_
_14_
_15_
_16_
_17_
_18_
_19_
_20_
_21_
_22_
_23_
_24_
_25_
_26_
_27_
_28_
_29_
_30_
_31_
_32_
_33_
_34_
_35_
_36_
_37_
_38_
_39_
_40_
_41_
_42_
_43_
_44_
_45_
_46_
_47_
_48_
_49_
_50_
_51_
_52_
_53_
_54_
_55_
_56_
_57_
_58_
_59_
_60_
_61_
_62_
_63_
	mov _primary, g_
	jmp _64_
_66_
_67_
_68_
_69_
_70_
_71_
_72_
_73_
_74_
_75_
_76_
_77_
_78_
_79_
_80_
_81_
_82_
_83_
_84_
_85_
_86_
_87_
_88_
_89_
_90_
_91_
_92_
_93_
_94_
_95_
_96_
_97_
_98_
_99_
_100_
_101_
_102_
_103_
_104_
_105_
; case 140:
;         ^
;******  too many case labels  ******
	mov _primary, #1
	mov g_	, _primary
	jmp _65_
_64_
	cje _primary,#100, _66_
	cje _primary,#101, _67_
	cje _primary,#102, _68_
	cje _primary,#103, _69_
	cje _primary,#104, _70_
	cje _primary,#105, _71_
	cje _primary,#106, _72_
	cje _primary,#107, _73_
	cje _primary,#108, _74_
	cje _primary,#109, _75_
	cje _primary,#110, _76_
	cje _primary,#111, _77_
	cje _primary,#112, _78_
	cje _primary,#113, _79_
	cje _primary,#114, _80_
	cje _primary,#115, _81_
	cje _primary,#116, _82_
	cje _primary,#117, _83_
	cje _primary,#118, _84_
	cje _primary,#119, _85_
	cje _primary,#120, _86_
	cje _primary,#121, _87_
	cje _primary,#122, _88_
	cje _primary,#123, _89_
	cje _primary,#124, _90_
	cje _primary,#125, _91_
	cje _primary,#126, _92_
	cje _primary,#127, _93_
	cje _primary,#128, _94_
	cje _primary,#129, _95_
	cje _primary,#130, _96_
	cje _primary,#131, _97_
	cje _primary,#132, _98_
	cje _primary,#133, _99_
	cje _primary,#134, _100_
	cje _primary,#135, _101_
	cje _primary,#136, _102_
	cje _primary,#137, _103_
	cje _primary,#138, _104_
	cje _primary,#139, _105_
	jmp _65_
_65_
_106_
	mov _primary, #2
	mov g_	, _primary
	jmp _3_
_2_
	cje _primary,#0, _4_
	cje _primary,#1, _5_
	cje _primary,#2, _6_
	cje _primary,#3, _7_
	cje _primary,#4, _8_
	cje _primary,#5, _9_
	cje _primary,#6, _10_
	cje _primary,#7, _11_
	cje _primary,#8, _12_
	cje _primary,#9, _13_
	cje _primary,#10, _14_
	cje _primary,#11, _15_
	cje _primary,#12, _16_
	cje _primary,#13, _17_
	cje _primary,#14, _18_
	cje _primary,#15, _19_
	cje _primary,#16, _20_
	cje _primary,#17, _21_
	cje _primary,#18, _22_
	cje _primary,#19, _23_
	cje _primary,#20, _24_
	cje _primary,#21, _25_
	cje _primary,#22, _26_
	cje _primary,#23, _27_
	cje _primary,#24, _28_
	cje _primary,#25, _29_
	cje _primary,#26, _30_
	cje _primary,#27, _31_
	cje _primary,#28, _32_
	cje _primary,#29, _33_
	cje _primary,#30, _34_
	cje _primary,#31, _35_
	cje _primary,#32, _36_
	cje _primary,#33, _37_
	cje _primary,#34, _38_
	cje _primary,#35, _39_
	cje _primary,#36, _40_
	cje _primary,#37, _41_
	cje _primary,#38, _42_
	cje _primary,#39, _43_
	cje _primary,#40, _44_
	cje _primary,#41, _45_
	cje _primary,#42, _46_
	cje _primary,#43, _47_
	cje _primary,#44, _48_
	cje _primary,#45, _49_
	cje _primary,#46, _50_
	cje _primary,#47, _51_
	cje _primary,#48, _52_
	cje _primary,#49, _53_
	cje _primary,#50, _54_
	cje _primary,#51, _55_
	cje _primary,#52, _56_
	cje _primary,#53, _57_
	cje _primary,#54, _58_
	cje _primary,#55, _59_
	cje _primary,#56, _60_
	cje _primary,#57, _61_
	cje _primary,#58, _62_
	cje _primary,#59, _63_
	cje _primary,#200, _106_
	jmp _3_
_3_
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

