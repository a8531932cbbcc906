;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

main_
;{
;^
;******  nesting too deep  ******
	mov _primary, g_
	mov W, _primary
	jz _2_
	mov _primary, g_
	mov W, _primary
	jz _3_
	mov _primary, g_
	mov W, _primary
	jz _4_
	mov _primary, g_
	mov W, _primary
	jz _5_
	mov _primary, g_
	mov W, _primary
	jz _6_
	mov _primary, g_
	mov W, _primary
	jz _7_
	mov _primary, g_
	mov W, _primary
	jz _8_
	mov _primary, g_
	mov W, _primary
	jz _9_
	mov _primary, g_
	mov W, _primary
	jz _10_
	mov _primary, g_
	mov W, _primary
	jz _11_
	mov _primary, g_
	mov W, _primary
	jz _12_
	mov _primary, g_
	mov W, _primary
	jz _13_
	mov _primary, g_
	mov W, _primary
	jz _14_
	mov _primary, g_
	mov W, _primary
	jz _15_
	mov _primary, g_
	mov W, _primary
	jz _16_
	mov _primary, g_
	mov W, _primary
	jz _17_
	mov _primary, g_
	mov W, _primary
	jz _18_
	mov _primary, g_
	mov W, _primary
	jz _19_
	mov _primary, g_
	mov W, _primary
	jz _20_
	mov _primary, g_
	mov W, _primary
	jz _21_
	mov _primary, g_
	mov W, _primary
	jz _22_
	mov _primary, g_
	mov W, _primary
	jz _23_
	mov _primary, g_
	mov W, _primary
	jz _24_
	mov _primary, g_
	mov W, _primary
	jz _25_
	mov _primary, g_
	mov W, _primary
	jz _26_
	mov _primary, g_
	mov W, _primary
	jz _27_
	mov _primary, g_
	mov W, _primary
	jz _28_
	mov _primary, g_
	mov W, _primary
	jz _29_
	mov _primary, g_
	mov W, _primary
	jz _30_
	mov _primary, g_
	mov W, _primary
	jz _31_
	mov _primary, g_
	mov W, _primary
	jz _32_
	mov _primary, g_
	mov W, _primary
	jz _33_
	mov _primary, g_
	mov W, _primary
	jz _34_
	mov _primary, g_
	mov W, _primary
	jz _35_
	mov _primary, g_
	mov W, _primary
	jz _36_
	mov _primary, g_
	mov W, _primary
	jz _37_
	mov _primary, g_
	mov W, _primary
	jz _38_
	mov _primary, g_
	mov W, _primary
	jz _39_
	mov _primary, g_
	mov W, _primary
	jz _40_
	mov _primary, g_
	mov W, _primary
	jz _41_
	mov _primary, g_
	mov W, _primary
	jz _42_
	mov _primary, g_
	mov W, _primary
	jz _43_
	mov _primary, g_
	mov W, _primary
	jz _44_
	mov _primary, g_
	mov W, _primary
	jz _45_
	mov _primary, g_
	mov W, _primary
	jz _46_
	mov _primary, g_
	mov W, _primary
	jz _47_
	mov _primary, g_
	mov W, _primary
	jz _48_
	mov _primary, g_
	mov W, _primary
	jz _49_
	mov _primary, g_
	mov W, _primary
	jz _50_
	mov _primary, g_
	mov W, _primary
	jz _51_
	mov _primary, g_
	mov W, _primary
	jz _52_
	mov _primary, g_
	mov W, _primary
	jz _53_
	mov _primary, g_
	mov W, _primary
	jz _54_
	mov _primary, g_
	mov W, _primary
	jz _55_
	mov _primary, g_
	mov W, _primary
	jz _56_
	mov _primary, g_
	mov W, _primary
	jz _57_
	mov _primary, g_
	mov W, _primary
	jz _58_
	mov _primary, g_
	mov W, _primary
	jz _59_
	mov _primary, g_
	mov W, _primary
	jz _60_
	mov _primary, g_
	mov W, _primary
	jz _61_
	mov _primary, g_
	mov W, _primary
	jz _62_
	mov _primary, g_
	mov W, _primary
	jz _63_
	mov _primary, g_
	mov W, _primary
	jz _64_
	mov _primary, g_
	mov W, _primary
	jz _65_
	mov _primary, g_
	mov W, _primary
	jz _66_
	mov _primary, g_
	mov W, _primary
	jz _67_
	mov _primary, g_
	mov W, _primary
	jz _68_
	mov _primary, g_
	mov W, _primary
	jz _69_
	mov _primary, g_
	mov W, _primary
	jz _70_
	mov _primary, g_
	mov W, _primary
	jz _71_
	mov _primary, g_
	mov W, _primary
	jz _72_
	mov _primary, g_
	mov W, _primary
	jz _73_
	mov _primary, g_
	mov W, _primary
	jz _74_
	mov _primary, g_
	mov W, _primary
	jz _75_
	mov _primary, g_
	mov W, _primary
	jz _76_
	mov _primary, g_
	mov W, _primary
	jz _77_
	mov _primary, g_
	mov W, _primary
	jz _78_
	mov _primary, g_
	mov W, _primary
	jz _79_
	mov _primary, g_
	mov W, _primary
	jz _80_
	mov _primary, g_
	mov W, _primary
	jz _81_
	mov _primary, g_
	mov W, _primary
	jz _82_
	mov _primary, g_
	mov W, _primary
	jz _83_
	mov _primary, g_
	mov W, _primary
	jz _84_
	mov _primary, g_
	mov W, _primary
	jz _85_
	mov _primary, g_
	mov W, _primary
	jz _86_
	mov _primary, g_
	mov W, _primary
	jz _87_
	mov _primary, g_
	mov W, _primary
	jz _88_
	mov _primary, g_
	mov W, _primary
	jz _89_
	mov _primary, g_
	mov W, _primary
	jz _90_
	mov _primary, g_
	mov W, _primary
	jz _91_
	mov _primary, g_
	mov W, _primary
	jz _92_
	mov _primary, g_
	mov W, _primary
	jz _93_
	mov _primary, g_
	mov W, _primary
	jz _94_
	mov _primary, g_
	mov W, _primary
	jz _95_
	mov _primary, g_
	mov W, _primary
	jz _96_
	mov _primary, g_
	mov W, _primary
	jz _97_
	mov _primary, g_
	mov W, _primary
	jz _98_
	mov _primary, g_
	mov W, _primary
	jz _99_
	mov _primary, g_
	mov W, _primary
	jz _100_
	mov _primary, g_
	mov W, _primary
	jz _101_
	mov _primary, g_
	mov W, _primary
	jz _102_
	mov _primary, g_
	mov W, _primary
	jz _103_
	mov _primary, g_
	mov W, _primary
	jz _104_
	mov _primary, g_
	mov W, _primary
	jz _105_
	mov _primary, g_
	mov W, _primary
	jz _106_
	mov _primary, g_
	mov W, _primary
	jz _107_
	mov _primary, g_
	mov W, _primary
	jz _108_
	mov _primary, g_
	mov W, _primary
	jz _109_
	mov _primary, g_
	mov W, _primary
	jz _110_
	mov _primary, g_
	mov W, _primary
	jz _111_
	mov _primary, g_
	mov W, _primary
	jz _112_
	mov _primary, g_
	mov W, _primary
	jz _113_
	mov _primary, g_
	mov W, _primary
	jz _114_
	mov _primary, g_
	mov W, _primary
	jz _115_
	mov _primary, g_
	mov W, _primary
	jz _116_
	mov _primary, g_
	mov W, _primary
	jz _117_
	mov _primary, g_
	mov W, _primary
	jz _118_
	mov _primary, g_
	mov W, _primary
	jz _119_
	mov _primary, g_
	mov W, _primary
	jz _120_
	mov _primary, g_
	mov W, _primary
	jz _121_
	mov _primary, g_
	mov W, _primary
	jz _122_
	mov _primary, g_
	mov W, _primary
	jz _123_
	mov _primary, g_
	mov W, _primary
	jz _124_
	mov _primary, g_
	mov W, _primary
	jz _125_
	mov _primary, g_
	mov W, _primary
	jz _126_
	mov _primary, g_
	mov W, _primary
	jz _127_
	mov _primary, g_
	mov W, _primary
	jz _128_
	mov _primary, g_
	mov W, _primary
	jz _129_
	mov _primary, g_
	mov W, _primary
	jz _130_
	mov _primary, g_
	mov W, _primary
	jz _131_
	mov _primary, g_
	mov W, _primary
	jz _132_
	mov _primary, g_
	mov W, _primary
	jz _133_
	mov _primary, g_
	mov W, _primary
	jz _134_
	mov _primary, g_
	mov W, _primary
	jz _135_
	mov _primary, g_
	mov W, _primary
	jz _136_
	mov _primary, g_
	mov W, _primary
	jz _137_
	mov _primary, g_
	mov W, _primary
	jz _138_
	mov _primary, g_
	mov W, _primary
	jz _139_
	mov _primary, g_
	mov W, _primary
	jz _140_
	mov _primary, g_
	mov W, _primary
	jz _141_
	mov _primary, g_
	mov W, _primary
	jz _142_
	mov _primary, g_
	mov W, _primary
	jz _143_
	mov _primary, g_
	mov W, _primary
	jz _144_
	mov _primary, g_
	mov W, _primary
	jz _145_
	mov _primary, g_
	mov W, _primary
	jz _146_
	mov _primary, g_
	mov W, _primary
	jz _147_
	mov _primary, g_
	mov W, _primary
	jz _148_
	mov _primary, g_
	mov W, _primary
	jz _149_
	mov _primary, g_
	mov W, _primary
	jz _150_
	mov _primary, g_
	mov W, _primary
	jz _151_
	mov _primary, g_
	mov W, _primary
	jz _152_
	mov _primary, g_
	mov W, _primary
	jz _153_
	mov _primary, g_
	mov W, _primary
	jz _154_
	mov _primary, g_
	mov W, _primary
	jz _155_
	mov _primary, g_
	mov W, _primary
	jz _156_
	mov _primary, g_
	mov W, _primary
	jz _157_
	mov _primary, g_
	mov W, _primary
	jz _158_
	mov _primary, g_
	mov W, _primary
	jz _159_
	mov _primary, g_
	mov W, _primary
	jz _160_
	mov _primary, g_
	mov W, _primary
	jz _161_
	mov _primary, g_
	mov W, _primary
	jz _162_
	mov _primary, g_
	mov W, _primary
	jz _163_
	mov _primary, g_
	mov W, _primary
	jz _164_
	mov _primary, g_
	mov W, _primary
	jz _165_
	mov _primary, g_
	mov W, _primary
	jz _166_
	mov _primary, g_
	mov W, _primary
	jz _167_
	mov _primary, g_
	mov W, _primary
	jz _168_
	mov _primary, g_
	mov W, _primary
	jz _169_
	mov _primary, g_
	mov W, _primary
	jz _170_
	mov _primary, g_
	mov W, _primary
	jz _171_
	mov _primary, g_
	mov W, _primary
	jz _172_
	mov _primary, g_
	mov W, _primary
	jz _173_
	mov _primary, g_
	mov W, _primary
	jz _174_
	mov _primary, g_
	mov W, _primary
	jz _175_
	mov _primary, g_
	mov W, _primary
	jz _176_
	mov _primary, g_
	mov W, _primary
	jz _177_
	mov _primary, g_
	mov W, _primary
	jz _178_
	mov _primary, g_
	mov W, _primary
	jz _179_
	mov _primary, g_
	mov W, _primary
	jz _180_
	mov _primary, g_
	mov W, _primary
	jz _181_
	mov _primary, g_
	mov W, _primary
	jz _182_
	mov _primary, g_
	mov W, _primary
	jz _183_
	mov _primary, g_
	mov W, _primary
	jz _184_
	mov _primary, g_
	mov W, _primary
	jz _185_
	mov _primary, g_
	mov W, _primary
	jz _186_
	mov _primary, g_
	mov W, _primary
	jz _187_
	mov _primary, g_
	mov W, _primary
	jz _188_
	mov _primary, g_
	mov W, _primary
	jz _189_
	mov _primary, g_
	mov W, _primary
	jz _190_
	mov _primary, g_
	mov W, _primary
	jz _191_
	mov _primary, g_
	mov W, _primary
	jz _192_
	mov _primary, g_
	mov W, _primary
	jz _193_
	mov _primary, g_
	mov W, _primary
	jz _194_
	mov _primary, g_
	mov W, _primary
	jz _195_
	mov _primary, g_
	mov W, _primary
	jz _196_
	mov _primary, g_
	mov W, _primary
	jz _197_
	mov _primary, g_
	mov W, _primary
	jz _198_
	mov _primary, g_
	mov W, _primary
	jz _199_
	mov _primary, g_
	mov W, _primary
	jz _200_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _201_
_201_
_200_
_199_
_198_
_197_
_196_
_195_
_194_
_193_
_192_
_191_
_190_
_189_
_188_
_187_
_186_
_185_
_184_
_183_
_182_
_181_
_180_
_179_
_178_
_177_
_176_
_175_
_174_
_173_
_172_
_171_
_170_
_169_
_168_
_167_
_166_
_165_
_164_
_163_
_162_
_161_
_160_
_159_
_158_
_157_
_156_
_155_
_154_
_153_
_152_
_151_
_150_
_149_
_148_
_147_
_146_
_145_
_144_
_143_
_142_
_141_
_140_
_139_
_138_
_137_
_136_
_135_
_134_
_133_
_132_
_131_
_130_
_129_
_128_
_127_
_126_
_125_
_124_
_123_
_122_
_121_
_120_
_119_
_118_
_117_
_116_
_115_
_114_
_113_
_112_
_111_
_110_
_109_
_108_
_107_
_106_
_105_
_104_
_103_
_102_
_101_
_100_
_99_
_98_
_97_
_96_
_95_
_94_
_93_
_92_
_91_
_90_
_89_
_88_
_87_
_86_
_85_
_84_
_83_
_82_
_81_
_80_
_79_
_78_
_77_
_76_
_75_
_74_
_73_
_72_
_71_
_70_
_69_
_68_
_67_
_66_
_65_
_64_
_63_
_62_
_61_
_60_
_59_
_58_
_57_
_56_
_55_
_54_
_53_
_52_
_51_
_50_
_49_
_48_
_47_
_46_
_45_
_44_
_43_
_42_
_41_
_40_
_39_
_38_
_37_
_36_
_35_
_34_
_33_
_32_
_31_
_30_
_29_
_28_
_27_
_26_
_25_
_24_
_23_
_22_
_21_
_20_
_19_
_18_
_17_
_16_
_15_
_14_
_13_
_12_
_11_
_10_
_9_
_8_
_7_
_6_
_5_
_4_
_3_
_2_
	mov _primary, #3
	mov g_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;2 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

