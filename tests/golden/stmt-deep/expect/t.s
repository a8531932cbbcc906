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
	mov _primary, g_
	mov W, _primary
	jz _202_
	mov _primary, g_
	mov W, _primary
	jz _203_
	mov _primary, g_
	mov W, _primary
	jz _204_
	mov _primary, g_
	mov W, _primary
	jz _205_
	mov _primary, g_
	mov W, _primary
	jz _206_
	mov _primary, g_
	mov W, _primary
	jz _207_
	mov _primary, g_
	mov W, _primary
	jz _208_
	mov _primary, g_
	mov W, _primary
	jz _209_
	mov _primary, g_
	mov W, _primary
	jz _210_
	mov _primary, g_
	mov W, _primary
	jz _211_
	mov _primary, g_
	mov W, _primary
	jz _212_
	mov _primary, g_
	mov W, _primary
	jz _213_
	mov _primary, g_
	mov W, _primary
	jz _214_
	mov _primary, g_
	mov W, _primary
	jz _215_
	mov _primary, g_
	mov W, _primary
	jz _216_
	mov _primary, g_
	mov W, _primary
	jz _217_
	mov _primary, g_
	mov W, _primary
	jz _218_
	mov _primary, g_
	mov W, _primary
	jz _219_
	mov _primary, g_
	mov W, _primary
	jz _220_
	mov _primary, g_
	mov W, _primary
	jz _221_
	mov _primary, g_
	mov W, _primary
	jz _222_
	mov _primary, g_
	mov W, _primary
	jz _223_
	mov _primary, g_
	mov W, _primary
	jz _224_
	mov _primary, g_
	mov W, _primary
	jz _225_
	mov _primary, g_
	mov W, _primary
	jz _226_
	mov _primary, g_
	mov W, _primary
	jz _227_
	mov _primary, g_
	mov W, _primary
	jz _228_
	mov _primary, g_
	mov W, _primary
	jz _229_
	mov _primary, g_
	mov W, _primary
	jz _230_
	mov _primary, g_
	mov W, _primary
	jz _231_
	mov _primary, g_
	mov W, _primary
	jz _232_
	mov _primary, g_
	mov W, _primary
	jz _233_
	mov _primary, g_
	mov W, _primary
	jz _234_
	mov _primary, g_
	mov W, _primary
	jz _235_
	mov _primary, g_
	mov W, _primary
	jz _236_
	mov _primary, g_
	mov W, _primary
	jz _237_
	mov _primary, g_
	mov W, _primary
	jz _238_
	mov _primary, g_
	mov W, _primary
	jz _239_
	mov _primary, g_
	mov W, _primary
	jz _240_
	mov _primary, g_
	mov W, _primary
	jz _241_
	mov _primary, g_
	mov W, _primary
	jz _242_
	mov _primary, g_
	mov W, _primary
	jz _243_
	mov _primary, g_
	mov W, _primary
	jz _244_
	mov _primary, g_
	mov W, _primary
	jz _245_
	mov _primary, g_
	mov W, _primary
	jz _246_
	mov _primary, g_
	mov W, _primary
	jz _247_
	mov _primary, g_
	mov W, _primary
	jz _248_
	mov _primary, g_
	mov W, _primary
	jz _249_
	mov _primary, g_
	mov W, _primary
	jz _250_
	mov _primary, g_
	mov W, _primary
	jz _251_
	mov _primary, g_
	mov W, _primary
	jz _252_
	mov _primary, g_
	mov W, _primary
	jz _253_
	mov _primary, g_
	mov W, _primary
	jz _254_
	mov _primary, g_
	mov W, _primary
	jz _255_
	mov _primary, g_
	mov W, _primary
	jz _256_
	mov _primary, g_
	mov W, _primary
	jz _257_
	mov _primary, g_
	mov W, _primary
	jz _258_
	mov _primary, g_
	mov W, _primary
	jz _259_
	mov _primary, g_
	mov W, _primary
	jz _260_
	mov _primary, g_
	mov W, _primary
	jz _261_
	mov _primary, g_
	mov W, _primary
	jz _262_
	mov _primary, g_
	mov W, _primary
	jz _263_
	mov _primary, g_
	mov W, _primary
	jz _264_
	mov _primary, g_
	mov W, _primary
	jz _265_
	mov _primary, g_
	mov W, _primary
	jz _266_
	mov _primary, g_
	mov W, _primary
	jz _267_
	mov _primary, g_
	mov W, _primary
	jz _268_
	mov _primary, g_
	mov W, _primary
	jz _269_
	mov _primary, g_
	mov W, _primary
	jz _270_
	mov _primary, g_
	mov W, _primary
	jz _271_
	mov _primary, g_
	mov W, _primary
	jz _272_
	mov _primary, g_
	mov W, _primary
	jz _273_
	mov _primary, g_
	mov W, _primary
	jz _274_
	mov _primary, g_
	mov W, _primary
	jz _275_
	mov _primary, g_
	mov W, _primary
	jz _276_
	mov _primary, g_
	mov W, _primary
	jz _277_
	mov _primary, g_
	mov W, _primary
	jz _278_
	mov _primary, g_
	mov W, _primary
	jz _279_
	mov _primary, g_
	mov W, _primary
	jz _280_
	mov _primary, g_
	mov W, _primary
	jz _281_
	mov _primary, g_
	mov W, _primary
	jz _282_
	mov _primary, g_
	mov W, _primary
	jz _283_
	mov _primary, g_
	mov W, _primary
	jz _284_
	mov _primary, g_
	mov W, _primary
	jz _285_
	mov _primary, g_
	mov W, _primary
	jz _286_
	mov _primary, g_
	mov W, _primary
	jz _287_
	mov _primary, g_
	mov W, _primary
	jz _288_
	mov _primary, g_
	mov W, _primary
	jz _289_
	mov _primary, g_
	mov W, _primary
	jz _290_
	mov _primary, g_
	mov W, _primary
	jz _291_
	mov _primary, g_
	mov W, _primary
	jz _292_
	mov _primary, g_
	mov W, _primary
	jz _293_
	mov _primary, g_
	mov W, _primary
	jz _294_
	mov _primary, g_
	mov W, _primary
	jz _295_
	mov _primary, g_
	mov W, _primary
	jz _296_
	mov _primary, g_
	mov W, _primary
	jz _297_
	mov _primary, g_
	mov W, _primary
	jz _298_
	mov _primary, g_
	mov W, _primary
	jz _299_
	mov _primary, g_
	mov W, _primary
	jz _300_
	mov _primary, g_
	mov W, _primary
	jz _301_
	mov _primary, g_
	mov W, _primary
	jz _302_
	mov _primary, g_
	mov W, _primary
	jz _303_
	mov _primary, g_
	mov W, _primary
	jz _304_
	mov _primary, g_
	mov W, _primary
	jz _305_
	mov _primary, g_
	mov W, _primary
	jz _306_
	mov _primary, g_
	mov W, _primary
	jz _307_
	mov _primary, g_
	mov W, _primary
	jz _308_
	mov _primary, g_
	mov W, _primary
	jz _309_
	mov _primary, g_
	mov W, _primary
	jz _310_
	mov _primary, g_
	mov W, _primary
	jz _311_
	mov _primary, g_
	mov W, _primary
	jz _312_
	mov _primary, g_
	mov W, _primary
	jz _313_
	mov _primary, g_
	mov W, _primary
	jz _314_
	mov _primary, g_
	mov W, _primary
	jz _315_
	mov _primary, g_
	mov W, _primary
	jz _316_
	mov _primary, g_
	mov W, _primary
	jz _317_
	mov _primary, g_
	mov W, _primary
	jz _318_
	mov _primary, g_
	mov W, _primary
	jz _319_
	mov _primary, g_
	mov W, _primary
	jz _320_
	mov _primary, g_
	mov W, _primary
	jz _321_
	mov _primary, g_
	mov W, _primary
	jz _322_
	mov _primary, g_
	mov W, _primary
	jz _323_
	mov _primary, g_
	mov W, _primary
	jz _324_
	mov _primary, g_
	mov W, _primary
	jz _325_
	mov _primary, g_
	mov W, _primary
	jz _326_
	mov _primary, g_
	mov W, _primary
	jz _327_
	mov _primary, g_
	mov W, _primary
	jz _328_
	mov _primary, g_
	mov W, _primary
	jz _329_
	mov _primary, g_
	mov W, _primary
	jz _330_
	mov _primary, g_
	mov W, _primary
	jz _331_
	mov _primary, g_
	mov W, _primary
	jz _332_
	mov _primary, g_
	mov W, _primary
	jz _333_
	mov _primary, g_
	mov W, _primary
	jz _334_
	mov _primary, g_
	mov W, _primary
	jz _335_
	mov _primary, g_
	mov W, _primary
	jz _336_
	mov _primary, g_
	mov W, _primary
	jz _337_
	mov _primary, g_
	mov W, _primary
	jz _338_
	mov _primary, g_
	mov W, _primary
	jz _339_
	mov _primary, g_
	mov W, _primary
	jz _340_
	mov _primary, g_
	mov W, _primary
	jz _341_
	mov _primary, g_
	mov W, _primary
	jz _342_
	mov _primary, g_
	mov W, _primary
	jz _343_
	mov _primary, g_
	mov W, _primary
	jz _344_
	mov _primary, g_
	mov W, _primary
	jz _345_
	mov _primary, g_
	mov W, _primary
	jz _346_
	mov _primary, g_
	mov W, _primary
	jz _347_
	mov _primary, g_
	mov W, _primary
	jz _348_
	mov _primary, g_
	mov W, _primary
	jz _349_
	mov _primary, g_
	mov W, _primary
	jz _350_
	mov _primary, g_
	mov W, _primary
	jz _351_
	mov _primary, g_
	mov W, _primary
	jz _352_
	mov _primary, g_
	mov W, _primary
	jz _353_
	mov _primary, g_
	mov W, _primary
	jz _354_
	mov _primary, g_
	mov W, _primary
	jz _355_
	mov _primary, g_
	mov W, _primary
	jz _356_
	mov _primary, g_
	mov W, _primary
	jz _357_
	mov _primary, g_
	mov W, _primary
	jz _358_
	mov _primary, g_
	mov W, _primary
	jz _359_
	mov _primary, g_
	mov W, _primary
	jz _360_
	mov _primary, g_
	mov W, _primary
	jz _361_
	mov _primary, g_
	mov W, _primary
	jz _362_
	mov _primary, g_
	mov W, _primary
	jz _363_
	mov _primary, g_
	mov W, _primary
	jz _364_
	mov _primary, g_
	mov W, _primary
	jz _365_
	mov _primary, g_
	mov W, _primary
	jz _366_
	mov _primary, g_
	mov W, _primary
	jz _367_
	mov _primary, g_
	mov W, _primary
	jz _368_
	mov _primary, g_
	mov W, _primary
	jz _369_
	mov _primary, g_
	mov W, _primary
	jz _370_
	mov _primary, g_
	mov W, _primary
	jz _371_
	mov _primary, g_
	mov W, _primary
	jz _372_
	mov _primary, g_
	mov W, _primary
	jz _373_
	mov _primary, g_
	mov W, _primary
	jz _374_
	mov _primary, g_
	mov W, _primary
	jz _375_
	mov _primary, g_
	mov W, _primary
	jz _376_
	mov _primary, g_
	mov W, _primary
	jz _377_
	mov _primary, g_
	mov W, _primary
	jz _378_
	mov _primary, g_
	mov W, _primary
	jz _379_
	mov _primary, g_
	mov W, _primary
	jz _380_
	mov _primary, g_
	mov W, _primary
	jz _381_
	mov _primary, g_
	mov W, _primary
	jz _382_
	mov _primary, g_
	mov W, _primary
	jz _383_
	mov _primary, g_
	mov W, _primary
	jz _384_
	mov _primary, g_
	mov W, _primary
	jz _385_
	mov _primary, g_
	mov W, _primary
	jz _386_
	mov _primary, g_
	mov W, _primary
	jz _387_
	mov _primary, g_
	mov W, _primary
	jz _388_
	mov _primary, g_
	mov W, _primary
	jz _389_
	mov _primary, g_
	mov W, _primary
	jz _390_
	mov _primary, g_
	mov W, _primary
	jz _391_
	mov _primary, g_
	mov W, _primary
	jz _392_
	mov _primary, g_
	mov W, _primary
	jz _393_
	mov _primary, g_
	mov W, _primary
	jz _394_
	mov _primary, g_
	mov W, _primary
	jz _395_
	mov _primary, g_
	mov W, _primary
	jz _396_
	mov _primary, g_
	mov W, _primary
	jz _397_
	mov _primary, g_
	mov W, _primary
	jz _398_
	mov _primary, g_
	mov W, _primary
	jz _399_
	mov _primary, g_
	mov W, _primary
	jz _400_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _401_
_401_
_400_
_399_
_398_
_397_
_396_
_395_
_394_
_393_
_392_
_391_
_390_
_389_
_388_
_387_
_386_
_385_
_384_
_383_
_382_
_381_
_380_
_379_
_378_
_377_
_376_
_375_
_374_
_373_
_372_
_371_
_370_
_369_
_368_
_367_
_366_
_365_
_364_
_363_
_362_
_361_
_360_
_359_
_358_
_357_
_356_
_355_
_354_
_353_
_352_
_351_
_350_
_349_
_348_
_347_
_346_
_345_
_344_
_343_
_342_
_341_
_340_
_339_
_338_
_337_
_336_
_335_
_334_
_333_
_332_
_331_
_330_
_329_
_328_
_327_
_326_
_325_
_324_
_323_
_322_
_321_
_320_
_319_
_318_
_317_
_316_
_315_
_314_
_313_
_312_
_311_
_310_
_309_
_308_
_307_
_306_
_305_
_304_
_303_
_302_
_301_
_300_
_299_
_298_
_297_
_296_
_295_
_294_
_293_
_292_
_291_
_290_
_289_
_288_
_287_
_286_
_285_
_284_
_283_
_282_
_281_
_280_
_279_
_278_
_277_
_276_
_275_
_274_
_273_
_272_
_271_
_270_
_269_
_268_
_267_
_266_
_265_
_264_
_263_
_262_
_261_
_260_
_259_
_258_
_257_
_256_
_255_
_254_
_253_
_252_
_251_
_250_
_249_
_248_
_247_
_246_
_245_
_244_
_243_
_242_
_241_
_240_
_239_
_238_
_237_
_236_
_235_
_234_
_233_
_232_
_231_
_230_
_229_
_228_
_227_
_226_
_225_
_224_
_223_
_222_
_221_
_220_
_219_
_218_
_217_
_216_
_215_
_214_
_213_
_212_
_211_
_210_
_209_
_208_
_207_
_206_
_205_
_204_
_203_
_202_
	mov _primary, g_
	mov W, _primary
	jz _402_
	mov _primary, g_
	mov W, _primary
	jz _403_
	mov _primary, g_
	mov W, _primary
	jz _404_
	mov _primary, g_
	mov W, _primary
	jz _405_
	mov _primary, g_
	mov W, _primary
	jz _406_
	mov _primary, g_
	mov W, _primary
	jz _407_
	mov _primary, g_
	mov W, _primary
	jz _408_
	mov _primary, g_
	mov W, _primary
	jz _409_
	mov _primary, g_
	mov W, _primary
	jz _410_
	mov _primary, g_
	mov W, _primary
	jz _411_
	mov _primary, g_
	mov W, _primary
	jz _412_
	mov _primary, g_
	mov W, _primary
	jz _413_
	mov _primary, g_
	mov W, _primary
	jz _414_
	mov _primary, g_
	mov W, _primary
	jz _415_
	mov _primary, g_
	mov W, _primary
	jz _416_
	mov _primary, g_
	mov W, _primary
	jz _417_
	mov _primary, g_
	mov W, _primary
	jz _418_
	mov _primary, g_
	mov W, _primary
	jz _419_
	mov _primary, g_
	mov W, _primary
	jz _420_
	mov _primary, g_
	mov W, _primary
	jz _421_
	mov _primary, g_
	mov W, _primary
	jz _422_
	mov _primary, g_
	mov W, _primary
	jz _423_
	mov _primary, g_
	mov W, _primary
	jz _424_
	mov _primary, g_
	mov W, _primary
	jz _425_
	mov _primary, g_
	mov W, _primary
	jz _426_
	mov _primary, g_
	mov W, _primary
	jz _427_
	mov _primary, g_
	mov W, _primary
	jz _428_
	mov _primary, g_
	mov W, _primary
	jz _429_
	mov _primary, g_
	mov W, _primary
	jz _430_
	mov _primary, g_
	mov W, _primary
	jz _431_
	mov _primary, g_
	mov W, _primary
	jz _432_
	mov _primary, g_
	mov W, _primary
	jz _433_
	mov _primary, g_
	mov W, _primary
	jz _434_
	mov _primary, g_
	mov W, _primary
	jz _435_
	mov _primary, g_
	mov W, _primary
	jz _436_
	mov _primary, g_
	mov W, _primary
	jz _437_
	mov _primary, g_
	mov W, _primary
	jz _438_
	mov _primary, g_
	mov W, _primary
	jz _439_
	mov _primary, g_
	mov W, _primary
	jz _440_
	mov _primary, g_
	mov W, _primary
	jz _441_
	mov _primary, g_
	mov W, _primary
	jz _442_
	mov _primary, g_
	mov W, _primary
	jz _443_
	mov _primary, g_
	mov W, _primary
	jz _444_
	mov _primary, g_
	mov W, _primary
	jz _445_
	mov _primary, g_
	mov W, _primary
	jz _446_
	mov _primary, g_
	mov W, _primary
	jz _447_
	mov _primary, g_
	mov W, _primary
	jz _448_
	mov _primary, g_
	mov W, _primary
	jz _449_
	mov _primary, g_
	mov W, _primary
	jz _450_
	mov _primary, g_
	mov W, _primary
	jz _451_
	mov _primary, g_
	mov W, _primary
	jz _452_
	mov _primary, g_
	mov W, _primary
	jz _453_
	mov _primary, g_
	mov W, _primary
	jz _454_
	mov _primary, g_
	mov W, _primary
	jz _455_
	mov _primary, g_
	mov W, _primary
	jz _456_
	mov _primary, g_
	mov W, _primary
	jz _457_
	mov _primary, g_
	mov W, _primary
	jz _458_
	mov _primary, g_
	mov W, _primary
	jz _459_
	mov _primary, g_
	mov W, _primary
	jz _460_
	mov _primary, g_
	mov W, _primary
	jz _461_
	mov _primary, g_
	mov W, _primary
	jz _462_
	mov _primary, g_
	mov W, _primary
	jz _463_
	mov _primary, g_
	mov W, _primary
	jz _464_
	mov _primary, g_
	mov W, _primary
	jz _465_
	mov _primary, g_
	mov W, _primary
	jz _466_
	mov _primary, g_
	mov W, _primary
	jz _467_
	mov _primary, g_
	mov W, _primary
	jz _468_
	mov _primary, g_
	mov W, _primary
	jz _469_
	mov _primary, g_
	mov W, _primary
	jz _470_
	mov _primary, g_
	mov W, _primary
	jz _471_
	mov _primary, g_
	mov W, _primary
	jz _472_
	mov _primary, g_
	mov W, _primary
	jz _473_
	mov _primary, g_
	mov W, _primary
	jz _474_
	mov _primary, g_
	mov W, _primary
	jz _475_
	mov _primary, g_
	mov W, _primary
	jz _476_
	mov _primary, g_
	mov W, _primary
	jz _477_
	mov _primary, g_
	mov W, _primary
	jz _478_
	mov _primary, g_
	mov W, _primary
	jz _479_
	mov _primary, g_
	mov W, _primary
	jz _480_
	mov _primary, g_
	mov W, _primary
	jz _481_
	mov _primary, g_
	mov W, _primary
	jz _482_
	mov _primary, g_
	mov W, _primary
	jz _483_
	mov _primary, g_
	mov W, _primary
	jz _484_
	mov _primary, g_
	mov W, _primary
	jz _485_
	mov _primary, g_
	mov W, _primary
	jz _486_
	mov _primary, g_
	mov W, _primary
	jz _487_
	mov _primary, g_
	mov W, _primary
	jz _488_
	mov _primary, g_
	mov W, _primary
	jz _489_
	mov _primary, g_
	mov W, _primary
	jz _490_
	mov _primary, g_
	mov W, _primary
	jz _491_
	mov _primary, g_
	mov W, _primary
	jz _492_
	mov _primary, g_
	mov W, _primary
	jz _493_
	mov _primary, g_
	mov W, _primary
	jz _494_
	mov _primary, g_
	mov W, _primary
	jz _495_
	mov _primary, g_
	mov W, _primary
	jz _496_
	mov _primary, g_
	mov W, _primary
	jz _497_
	mov _primary, g_
	mov W, _primary
	jz _498_
	mov _primary, g_
	mov W, _primary
	jz _499_
	mov _primary, g_
	mov W, _primary
	jz _500_
	mov _primary, g_
	mov W, _primary
	jz _501_
	mov _primary, g_
	mov W, _primary
	jz _502_
	mov _primary, g_
	mov W, _primary
	jz _503_
	mov _primary, g_
	mov W, _primary
	jz _504_
	mov _primary, g_
	mov W, _primary
	jz _505_
	mov _primary, g_
	mov W, _primary
	jz _506_
	mov _primary, g_
	mov W, _primary
	jz _507_
	mov _primary, g_
	mov W, _primary
	jz _508_
	mov _primary, g_
	mov W, _primary
	jz _509_
	mov _primary, g_
	mov W, _primary
	jz _510_
	mov _primary, g_
	mov W, _primary
	jz _511_
	mov _primary, g_
	mov W, _primary
	jz _512_
	mov _primary, g_
	mov W, _primary
	jz _513_
	mov _primary, g_
	mov W, _primary
	jz _514_
	mov _primary, g_
	mov W, _primary
	jz _515_
	mov _primary, g_
	mov W, _primary
	jz _516_
	mov _primary, g_
	mov W, _primary
	jz _517_
	mov _primary, g_
	mov W, _primary
	jz _518_
	mov _primary, g_
	mov W, _primary
	jz _519_
	mov _primary, g_
	mov W, _primary
	jz _520_
	mov _primary, g_
	mov W, _primary
	jz _521_
	mov _primary, g_
	mov W, _primary
	jz _522_
	mov _primary, g_
	mov W, _primary
	jz _523_
	mov _primary, g_
	mov W, _primary
	jz _524_
	mov _primary, g_
	mov W, _primary
	jz _525_
	mov _primary, g_
	mov W, _primary
	jz _526_
	mov _primary, g_
	mov W, _primary
	jz _527_
	mov _primary, g_
	mov W, _primary
	jz _528_
	mov _primary, g_
	mov W, _primary
	jz _529_
	mov _primary, g_
	mov W, _primary
	jz _530_
	mov _primary, g_
	mov W, _primary
	jz _531_
	mov _primary, g_
	mov W, _primary
	jz _532_
	mov _primary, g_
	mov W, _primary
	jz _533_
	mov _primary, g_
	mov W, _primary
	jz _534_
	mov _primary, g_
	mov W, _primary
	jz _535_
	mov _primary, g_
	mov W, _primary
	jz _536_
	mov _primary, g_
	mov W, _primary
	jz _537_
	mov _primary, g_
	mov W, _primary
	jz _538_
	mov _primary, g_
	mov W, _primary
	jz _539_
	mov _primary, g_
	mov W, _primary
	jz _540_
	mov _primary, g_
	mov W, _primary
	jz _541_
	mov _primary, g_
	mov W, _primary
	jz _542_
	mov _primary, g_
	mov W, _primary
	jz _543_
	mov _primary, g_
	mov W, _primary
	jz _544_
	mov _primary, g_
	mov W, _primary
	jz _545_
	mov _primary, g_
	mov W, _primary
	jz _546_
	mov _primary, g_
	mov W, _primary
	jz _547_
	mov _primary, g_
	mov W, _primary
	jz _548_
	mov _primary, g_
	mov W, _primary
	jz _549_
	mov _primary, g_
	mov W, _primary
	jz _550_
	mov _primary, g_
	mov W, _primary
	jz _551_
	mov _primary, g_
	mov W, _primary
	jz _552_
	mov _primary, g_
	mov W, _primary
	jz _553_
	mov _primary, g_
	mov W, _primary
	jz _554_
	mov _primary, g_
	mov W, _primary
	jz _555_
	mov _primary, g_
	mov W, _primary
	jz _556_
	mov _primary, g_
	mov W, _primary
	jz _557_
	mov _primary, g_
	mov W, _primary
	jz _558_
	mov _primary, g_
	mov W, _primary
	jz _559_
	mov _primary, g_
	mov W, _primary
	jz _560_
	mov _primary, g_
	mov W, _primary
	jz _561_
	mov _primary, g_
	mov W, _primary
	jz _562_
	mov _primary, g_
	mov W, _primary
	jz _563_
	mov _primary, g_
	mov W, _primary
	jz _564_
	mov _primary, g_
	mov W, _primary
	jz _565_
	mov _primary, g_
	mov W, _primary
	jz _566_
	mov _primary, g_
	mov W, _primary
	jz _567_
	mov _primary, g_
	mov W, _primary
	jz _568_
	mov _primary, g_
	mov W, _primary
	jz _569_
	mov _primary, g_
	mov W, _primary
	jz _570_
	mov _primary, g_
	mov W, _primary
	jz _571_
	mov _primary, g_
	mov W, _primary
	jz _572_
	mov _primary, g_
	mov W, _primary
	jz _573_
	mov _primary, g_
	mov W, _primary
	jz _574_
	mov _primary, g_
	mov W, _primary
	jz _575_
	mov _primary, g_
	mov W, _primary
	jz _576_
	mov _primary, g_
	mov W, _primary
	jz _577_
	mov _primary, g_
	mov W, _primary
	jz _578_
	mov _primary, g_
	mov W, _primary
	jz _579_
	mov _primary, g_
	mov W, _primary
	jz _580_
	mov _primary, g_
	mov W, _primary
	jz _581_
	mov _primary, g_
	mov W, _primary
	jz _582_
	mov _primary, g_
	mov W, _primary
	jz _583_
	mov _primary, g_
	mov W, _primary
	jz _584_
	mov _primary, g_
	mov W, _primary
	jz _585_
	mov _primary, g_
	mov W, _primary
	jz _586_
	mov _primary, g_
	mov W, _primary
	jz _587_
	mov _primary, g_
	mov W, _primary
	jz _588_
	mov _primary, g_
	mov W, _primary
	jz _589_
	mov _primary, g_
	mov W, _primary
	jz _590_
	mov _primary, g_
	mov W, _primary
	jz _591_
	mov _primary, g_
	mov W, _primary
	jz _592_
	mov _primary, g_
	mov W, _primary
	jz _593_
	mov _primary, g_
	mov W, _primary
	jz _594_
	mov _primary, g_
	mov W, _primary
	jz _595_
	mov _primary, g_
	mov W, _primary
	jz _596_
	mov _primary, g_
	mov W, _primary
	jz _597_
	mov _primary, g_
	mov W, _primary
	jz _598_
	mov _primary, g_
	mov W, _primary
	jz _599_
	mov _primary, g_
	mov W, _primary
	jz _600_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _601_
_601_
_600_
_599_
_598_
_597_
_596_
_595_
_594_
_593_
_592_
_591_
_590_
_589_
_588_
_587_
_586_
_585_
_584_
_583_
_582_
_581_
_580_
_579_
_578_
_577_
_576_
_575_
_574_
_573_
_572_
_571_
_570_
_569_
_568_
_567_
_566_
_565_
_564_
_563_
_562_
_561_
_560_
_559_
_558_
_557_
_556_
_555_
_554_
_553_
_552_
_551_
_550_
_549_
_548_
_547_
_546_
_545_
_544_
_543_
_542_
_541_
_540_
_539_
_538_
_537_
_536_
_535_
_534_
_533_
_532_
_531_
_530_
_529_
_528_
_527_
_526_
_525_
_524_
_523_
_522_
_521_
_520_
_519_
_518_
_517_
_516_
_515_
_514_
_513_
_512_
_511_
_510_
_509_
_508_
_507_
_506_
_505_
_504_
_503_
_502_
_501_
_500_
_499_
_498_
_497_
_496_
_495_
_494_
_493_
_492_
_491_
_490_
_489_
_488_
_487_
_486_
_485_
_484_
_483_
_482_
_481_
_480_
_479_
_478_
_477_
_476_
_475_
_474_
_473_
_472_
_471_
_470_
_469_
_468_
_467_
_466_
_465_
_464_
_463_
_462_
_461_
_460_
_459_
_458_
_457_
_456_
_455_
_454_
_453_
_452_
_451_
_450_
_449_
_448_
_447_
_446_
_445_
_444_
_443_
_442_
_441_
_440_
_439_
_438_
_437_
_436_
_435_
_434_
_433_
_432_
_431_
_430_
_429_
_428_
_427_
_426_
_425_
_424_
_423_
_422_
_421_
_420_
_419_
_418_
_417_
_416_
_415_
_414_
_413_
_412_
_411_
_410_
_409_
_408_
_407_
_406_
_405_
_404_
_403_
_402_
	mov _primary, g_
	mov W, _primary
	jz _602_
	mov _primary, g_
	mov W, _primary
	jz _603_
	mov _primary, g_
	mov W, _primary
	jz _604_
	mov _primary, g_
	mov W, _primary
	jz _605_
	mov _primary, g_
	mov W, _primary
	jz _606_
	mov _primary, g_
	mov W, _primary
	jz _607_
	mov _primary, g_
	mov W, _primary
	jz _608_
	mov _primary, g_
	mov W, _primary
	jz _609_
	mov _primary, g_
	mov W, _primary
	jz _610_
	mov _primary, g_
	mov W, _primary
	jz _611_
	mov _primary, g_
	mov W, _primary
	jz _612_
	mov _primary, g_
	mov W, _primary
	jz _613_
	mov _primary, g_
	mov W, _primary
	jz _614_
	mov _primary, g_
	mov W, _primary
	jz _615_
	mov _primary, g_
	mov W, _primary
	jz _616_
	mov _primary, g_
	mov W, _primary
	jz _617_
	mov _primary, g_
	mov W, _primary
	jz _618_
	mov _primary, g_
	mov W, _primary
	jz _619_
	mov _primary, g_
	mov W, _primary
	jz _620_
	mov _primary, g_
	mov W, _primary
	jz _621_
	mov _primary, g_
	mov W, _primary
	jz _622_
	mov _primary, g_
	mov W, _primary
	jz _623_
	mov _primary, g_
	mov W, _primary
	jz _624_
	mov _primary, g_
	mov W, _primary
	jz _625_
	mov _primary, g_
	mov W, _primary
	jz _626_
	mov _primary, g_
	mov W, _primary
	jz _627_
	mov _primary, g_
	mov W, _primary
	jz _628_
	mov _primary, g_
	mov W, _primary
	jz _629_
	mov _primary, g_
	mov W, _primary
	jz _630_
	mov _primary, g_
	mov W, _primary
	jz _631_
	mov _primary, g_
	mov W, _primary
	jz _632_
	mov _primary, g_
	mov W, _primary
	jz _633_
	mov _primary, g_
	mov W, _primary
	jz _634_
	mov _primary, g_
	mov W, _primary
	jz _635_
	mov _primary, g_
	mov W, _primary
	jz _636_
	mov _primary, g_
	mov W, _primary
	jz _637_
	mov _primary, g_
	mov W, _primary
	jz _638_
	mov _primary, g_
	mov W, _primary
	jz _639_
	mov _primary, g_
	mov W, _primary
	jz _640_
	mov _primary, g_
	mov W, _primary
	jz _641_
	mov _primary, g_
	mov W, _primary
	jz _642_
	mov _primary, g_
	mov W, _primary
	jz _643_
	mov _primary, g_
	mov W, _primary
	jz _644_
	mov _primary, g_
	mov W, _primary
	jz _645_
	mov _primary, g_
	mov W, _primary
	jz _646_
	mov _primary, g_
	mov W, _primary
	jz _647_
	mov _primary, g_
	mov W, _primary
	jz _648_
	mov _primary, g_
	mov W, _primary
	jz _649_
	mov _primary, g_
	mov W, _primary
	jz _650_
	mov _primary, g_
	mov W, _primary
	jz _651_
	mov _primary, g_
	mov W, _primary
	jz _652_
	mov _primary, g_
	mov W, _primary
	jz _653_
	mov _primary, g_
	mov W, _primary
	jz _654_
	mov _primary, g_
	mov W, _primary
	jz _655_
	mov _primary, g_
	mov W, _primary
	jz _656_
	mov _primary, g_
	mov W, _primary
	jz _657_
	mov _primary, g_
	mov W, _primary
	jz _658_
	mov _primary, g_
	mov W, _primary
	jz _659_
	mov _primary, g_
	mov W, _primary
	jz _660_
	mov _primary, g_
	mov W, _primary
	jz _661_
	mov _primary, g_
	mov W, _primary
	jz _662_
	mov _primary, g_
	mov W, _primary
	jz _663_
	mov _primary, g_
	mov W, _primary
	jz _664_
	mov _primary, g_
	mov W, _primary
	jz _665_
	mov _primary, g_
	mov W, _primary
	jz _666_
	mov _primary, g_
	mov W, _primary
	jz _667_
	mov _primary, g_
	mov W, _primary
	jz _668_
	mov _primary, g_
	mov W, _primary
	jz _669_
	mov _primary, g_
	mov W, _primary
	jz _670_
	mov _primary, g_
	mov W, _primary
	jz _671_
	mov _primary, g_
	mov W, _primary
	jz _672_
	mov _primary, g_
	mov W, _primary
	jz _673_
	mov _primary, g_
	mov W, _primary
	jz _674_
	mov _primary, g_
	mov W, _primary
	jz _675_
	mov _primary, g_
	mov W, _primary
	jz _676_
	mov _primary, g_
	mov W, _primary
	jz _677_
	mov _primary, g_
	mov W, _primary
	jz _678_
	mov _primary, g_
	mov W, _primary
	jz _679_
	mov _primary, g_
	mov W, _primary
	jz _680_
	mov _primary, g_
	mov W, _primary
	jz _681_
	mov _primary, g_
	mov W, _primary
	jz _682_
	mov _primary, g_
	mov W, _primary
	jz _683_
	mov _primary, g_
	mov W, _primary
	jz _684_
	mov _primary, g_
	mov W, _primary
	jz _685_
	mov _primary, g_
	mov W, _primary
	jz _686_
	mov _primary, g_
	mov W, _primary
	jz _687_
	mov _primary, g_
	mov W, _primary
	jz _688_
	mov _primary, g_
	mov W, _primary
	jz _689_
	mov _primary, g_
	mov W, _primary
	jz _690_
	mov _primary, g_
	mov W, _primary
	jz _691_
	mov _primary, g_
	mov W, _primary
	jz _692_
	mov _primary, g_
	mov W, _primary
	jz _693_
	mov _primary, g_
	mov W, _primary
	jz _694_
	mov _primary, g_
	mov W, _primary
	jz _695_
	mov _primary, g_
	mov W, _primary
	jz _696_
	mov _primary, g_
	mov W, _primary
	jz _697_
	mov _primary, g_
	mov W, _primary
	jz _698_
	mov _primary, g_
	mov W, _primary
	jz _699_
	mov _primary, g_
	mov W, _primary
	jz _700_
	mov _primary, g_
	mov W, _primary
	jz _701_
	mov _primary, g_
	mov W, _primary
	jz _702_
	mov _primary, g_
	mov W, _primary
	jz _703_
	mov _primary, g_
	mov W, _primary
	jz _704_
	mov _primary, g_
	mov W, _primary
	jz _705_
	mov _primary, g_
	mov W, _primary
	jz _706_
	mov _primary, g_
	mov W, _primary
	jz _707_
	mov _primary, g_
	mov W, _primary
	jz _708_
	mov _primary, g_
	mov W, _primary
	jz _709_
	mov _primary, g_
	mov W, _primary
	jz _710_
	mov _primary, g_
	mov W, _primary
	jz _711_
	mov _primary, g_
	mov W, _primary
	jz _712_
	mov _primary, g_
	mov W, _primary
	jz _713_
	mov _primary, g_
	mov W, _primary
	jz _714_
	mov _primary, g_
	mov W, _primary
	jz _715_
	mov _primary, g_
	mov W, _primary
	jz _716_
	mov _primary, g_
	mov W, _primary
	jz _717_
	mov _primary, g_
	mov W, _primary
	jz _718_
	mov _primary, g_
	mov W, _primary
	jz _719_
	mov _primary, g_
	mov W, _primary
	jz _720_
	mov _primary, g_
	mov W, _primary
	jz _721_
	mov _primary, g_
	mov W, _primary
	jz _722_
	mov _primary, g_
	mov W, _primary
	jz _723_
	mov _primary, g_
	mov W, _primary
	jz _724_
	mov _primary, g_
	mov W, _primary
	jz _725_
	mov _primary, g_
	mov W, _primary
	jz _726_
	mov _primary, g_
	mov W, _primary
	jz _727_
	mov _primary, g_
	mov W, _primary
	jz _728_
	mov _primary, g_
	mov W, _primary
	jz _729_
	mov _primary, g_
	mov W, _primary
	jz _730_
	mov _primary, g_
	mov W, _primary
	jz _731_
	mov _primary, g_
	mov W, _primary
	jz _732_
	mov _primary, g_
	mov W, _primary
	jz _733_
	mov _primary, g_
	mov W, _primary
	jz _734_
	mov _primary, g_
	mov W, _primary
	jz _735_
	mov _primary, g_
	mov W, _primary
	jz _736_
	mov _primary, g_
	mov W, _primary
	jz _737_
	mov _primary, g_
	mov W, _primary
	jz _738_
	mov _primary, g_
	mov W, _primary
	jz _739_
	mov _primary, g_
	mov W, _primary
	jz _740_
	mov _primary, g_
	mov W, _primary
	jz _741_
	mov _primary, g_
	mov W, _primary
	jz _742_
	mov _primary, g_
	mov W, _primary
	jz _743_
	mov _primary, g_
	mov W, _primary
	jz _744_
	mov _primary, g_
	mov W, _primary
	jz _745_
	mov _primary, g_
	mov W, _primary
	jz _746_
	mov _primary, g_
	mov W, _primary
	jz _747_
	mov _primary, g_
	mov W, _primary
	jz _748_
	mov _primary, g_
	mov W, _primary
	jz _749_
	mov _primary, g_
	mov W, _primary
	jz _750_
	mov _primary, g_
	mov W, _primary
	jz _751_
	mov _primary, g_
	mov W, _primary
	jz _752_
	mov _primary, g_
	mov W, _primary
	jz _753_
	mov _primary, g_
	mov W, _primary
	jz _754_
	mov _primary, g_
	mov W, _primary
	jz _755_
	mov _primary, g_
	mov W, _primary
	jz _756_
	mov _primary, g_
	mov W, _primary
	jz _757_
	mov _primary, g_
	mov W, _primary
	jz _758_
	mov _primary, g_
	mov W, _primary
	jz _759_
	mov _primary, g_
	mov W, _primary
	jz _760_
	mov _primary, g_
	mov W, _primary
	jz _761_
	mov _primary, g_
	mov W, _primary
	jz _762_
	mov _primary, g_
	mov W, _primary
	jz _763_
	mov _primary, g_
	mov W, _primary
	jz _764_
	mov _primary, g_
	mov W, _primary
	jz _765_
	mov _primary, g_
	mov W, _primary
	jz _766_
	mov _primary, g_
	mov W, _primary
	jz _767_
	mov _primary, g_
	mov W, _primary
	jz _768_
	mov _primary, g_
	mov W, _primary
	jz _769_
	mov _primary, g_
	mov W, _primary
	jz _770_
	mov _primary, g_
	mov W, _primary
	jz _771_
	mov _primary, g_
	mov W, _primary
	jz _772_
	mov _primary, g_
	mov W, _primary
	jz _773_
	mov _primary, g_
	mov W, _primary
	jz _774_
	mov _primary, g_
	mov W, _primary
	jz _775_
	mov _primary, g_
	mov W, _primary
	jz _776_
	mov _primary, g_
	mov W, _primary
	jz _777_
	mov _primary, g_
	mov W, _primary
	jz _778_
	mov _primary, g_
	mov W, _primary
	jz _779_
	mov _primary, g_
	mov W, _primary
	jz _780_
	mov _primary, g_
	mov W, _primary
	jz _781_
	mov _primary, g_
	mov W, _primary
	jz _782_
	mov _primary, g_
	mov W, _primary
	jz _783_
	mov _primary, g_
	mov W, _primary
	jz _784_
	mov _primary, g_
	mov W, _primary
	jz _785_
	mov _primary, g_
	mov W, _primary
	jz _786_
	mov _primary, g_
	mov W, _primary
	jz _787_
	mov _primary, g_
	mov W, _primary
	jz _788_
	mov _primary, g_
	mov W, _primary
	jz _789_
	mov _primary, g_
	mov W, _primary
	jz _790_
	mov _primary, g_
	mov W, _primary
	jz _791_
	mov _primary, g_
	mov W, _primary
	jz _792_
	mov _primary, g_
	mov W, _primary
	jz _793_
	mov _primary, g_
	mov W, _primary
	jz _794_
	mov _primary, g_
	mov W, _primary
	jz _795_
	mov _primary, g_
	mov W, _primary
	jz _796_
	mov _primary, g_
	mov W, _primary
	jz _797_
	mov _primary, g_
	mov W, _primary
	jz _798_
	mov _primary, g_
	mov W, _primary
	jz _799_
	mov _primary, g_
	mov W, _primary
	jz _800_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _801_
_801_
_800_
_799_
_798_
_797_
_796_
_795_
_794_
_793_
_792_
_791_
_790_
_789_
_788_
_787_
_786_
_785_
_784_
_783_
_782_
_781_
_780_
_779_
_778_
_777_
_776_
_775_
_774_
_773_
_772_
_771_
_770_
_769_
_768_
_767_
_766_
_765_
_764_
_763_
_762_
_761_
_760_
_759_
_758_
_757_
_756_
_755_
_754_
_753_
_752_
_751_
_750_
_749_
_748_
_747_
_746_
_745_
_744_
_743_
_742_
_741_
_740_
_739_
_738_
_737_
_736_
_735_
_734_
_733_
_732_
_731_
_730_
_729_
_728_
_727_
_726_
_725_
_724_
_723_
_722_
_721_
_720_
_719_
_718_
_717_
_716_
_715_
_714_
_713_
_712_
_711_
_710_
_709_
_708_
_707_
_706_
_705_
_704_
_703_
_702_
_701_
_700_
_699_
_698_
_697_
_696_
_695_
_694_
_693_
_692_
_691_
_690_
_689_
_688_
_687_
_686_
_685_
_684_
_683_
_682_
_681_
_680_
_679_
_678_
_677_
_676_
_675_
_674_
_673_
_672_
_671_
_670_
_669_
_668_
_667_
_666_
_665_
_664_
_663_
_662_
_661_
_660_
_659_
_658_
_657_
_656_
_655_
_654_
_653_
_652_
_651_
_650_
_649_
_648_
_647_
_646_
_645_
_644_
_643_
_642_
_641_
_640_
_639_
_638_
_637_
_636_
_635_
_634_
_633_
_632_
_631_
_630_
_629_
_628_
_627_
_626_
_625_
_624_
_623_
_622_
_621_
_620_
_619_
_618_
_617_
_616_
_615_
_614_
_613_
_612_
_611_
_610_
_609_
_608_
_607_
_606_
_605_
_604_
_603_
_602_
	mov _primary, g_
	mov W, _primary
	jz _802_
	mov _primary, g_
	mov W, _primary
	jz _803_
	mov _primary, g_
	mov W, _primary
	jz _804_
	mov _primary, g_
	mov W, _primary
	jz _805_
	mov _primary, g_
	mov W, _primary
	jz _806_
	mov _primary, g_
	mov W, _primary
	jz _807_
	mov _primary, g_
	mov W, _primary
	jz _808_
	mov _primary, g_
	mov W, _primary
	jz _809_
	mov _primary, g_
	mov W, _primary
	jz _810_
	mov _primary, g_
	mov W, _primary
	jz _811_
	mov _primary, g_
	mov W, _primary
	jz _812_
	mov _primary, g_
	mov W, _primary
	jz _813_
	mov _primary, g_
	mov W, _primary
	jz _814_
	mov _primary, g_
	mov W, _primary
	jz _815_
	mov _primary, g_
	mov W, _primary
	jz _816_
	mov _primary, g_
	mov W, _primary
	jz _817_
	mov _primary, g_
	mov W, _primary
	jz _818_
	mov _primary, g_
	mov W, _primary
	jz _819_
	mov _primary, g_
	mov W, _primary
	jz _820_
	mov _primary, g_
	mov W, _primary
	jz _821_
	mov _primary, g_
	mov W, _primary
	jz _822_
	mov _primary, g_
	mov W, _primary
	jz _823_
	mov _primary, g_
	mov W, _primary
	jz _824_
	mov _primary, g_
	mov W, _primary
	jz _825_
	mov _primary, g_
	mov W, _primary
	jz _826_
	mov _primary, g_
	mov W, _primary
	jz _827_
	mov _primary, g_
	mov W, _primary
	jz _828_
	mov _primary, g_
	mov W, _primary
	jz _829_
	mov _primary, g_
	mov W, _primary
	jz _830_
	mov _primary, g_
	mov W, _primary
	jz _831_
	mov _primary, g_
	mov W, _primary
	jz _832_
	mov _primary, g_
	mov W, _primary
	jz _833_
	mov _primary, g_
	mov W, _primary
	jz _834_
	mov _primary, g_
	mov W, _primary
	jz _835_
	mov _primary, g_
	mov W, _primary
	jz _836_
	mov _primary, g_
	mov W, _primary
	jz _837_
	mov _primary, g_
	mov W, _primary
	jz _838_
	mov _primary, g_
	mov W, _primary
	jz _839_
	mov _primary, g_
	mov W, _primary
	jz _840_
	mov _primary, g_
	mov W, _primary
	jz _841_
	mov _primary, g_
	mov W, _primary
	jz _842_
	mov _primary, g_
	mov W, _primary
	jz _843_
	mov _primary, g_
	mov W, _primary
	jz _844_
	mov _primary, g_
	mov W, _primary
	jz _845_
	mov _primary, g_
	mov W, _primary
	jz _846_
	mov _primary, g_
	mov W, _primary
	jz _847_
	mov _primary, g_
	mov W, _primary
	jz _848_
	mov _primary, g_
	mov W, _primary
	jz _849_
	mov _primary, g_
	mov W, _primary
	jz _850_
	mov _primary, g_
	mov W, _primary
	jz _851_
	mov _primary, g_
	mov W, _primary
	jz _852_
	mov _primary, g_
	mov W, _primary
	jz _853_
	mov _primary, g_
	mov W, _primary
	jz _854_
	mov _primary, g_
	mov W, _primary
	jz _855_
	mov _primary, g_
	mov W, _primary
	jz _856_
	mov _primary, g_
	mov W, _primary
	jz _857_
	mov _primary, g_
	mov W, _primary
	jz _858_
	mov _primary, g_
	mov W, _primary
	jz _859_
	mov _primary, g_
	mov W, _primary
	jz _860_
	mov _primary, g_
	mov W, _primary
	jz _861_
	mov _primary, g_
	mov W, _primary
	jz _862_
	mov _primary, g_
	mov W, _primary
	jz _863_
	mov _primary, g_
	mov W, _primary
	jz _864_
	mov _primary, g_
	mov W, _primary
	jz _865_
	mov _primary, g_
	mov W, _primary
	jz _866_
	mov _primary, g_
	mov W, _primary
	jz _867_
	mov _primary, g_
	mov W, _primary
	jz _868_
	mov _primary, g_
	mov W, _primary
	jz _869_
	mov _primary, g_
	mov W, _primary
	jz _870_
	mov _primary, g_
	mov W, _primary
	jz _871_
	mov _primary, g_
	mov W, _primary
	jz _872_
	mov _primary, g_
	mov W, _primary
	jz _873_
	mov _primary, g_
	mov W, _primary
	jz _874_
	mov _primary, g_
	mov W, _primary
	jz _875_
	mov _primary, g_
	mov W, _primary
	jz _876_
	mov _primary, g_
	mov W, _primary
	jz _877_
	mov _primary, g_
	mov W, _primary
	jz _878_
	mov _primary, g_
	mov W, _primary
	jz _879_
	mov _primary, g_
	mov W, _primary
	jz _880_
	mov _primary, g_
	mov W, _primary
	jz _881_
	mov _primary, g_
	mov W, _primary
	jz _882_
	mov _primary, g_
	mov W, _primary
	jz _883_
	mov _primary, g_
	mov W, _primary
	jz _884_
	mov _primary, g_
	mov W, _primary
	jz _885_
	mov _primary, g_
	mov W, _primary
	jz _886_
	mov _primary, g_
	mov W, _primary
	jz _887_
	mov _primary, g_
	mov W, _primary
	jz _888_
	mov _primary, g_
	mov W, _primary
	jz _889_
	mov _primary, g_
	mov W, _primary
	jz _890_
	mov _primary, g_
	mov W, _primary
	jz _891_
	mov _primary, g_
	mov W, _primary
	jz _892_
	mov _primary, g_
	mov W, _primary
	jz _893_
	mov _primary, g_
	mov W, _primary
	jz _894_
	mov _primary, g_
	mov W, _primary
	jz _895_
	mov _primary, g_
	mov W, _primary
	jz _896_
	mov _primary, g_
	mov W, _primary
	jz _897_
	mov _primary, g_
	mov W, _primary
	jz _898_
	mov _primary, g_
	mov W, _primary
	jz _899_
	mov _primary, g_
	mov W, _primary
	jz _900_
	mov _primary, g_
	mov W, _primary
	jz _901_
	mov _primary, g_
	mov W, _primary
	jz _902_
	mov _primary, g_
	mov W, _primary
	jz _903_
	mov _primary, g_
	mov W, _primary
	jz _904_
	mov _primary, g_
	mov W, _primary
	jz _905_
	mov _primary, g_
	mov W, _primary
	jz _906_
	mov _primary, g_
	mov W, _primary
	jz _907_
	mov _primary, g_
	mov W, _primary
	jz _908_
	mov _primary, g_
	mov W, _primary
	jz _909_
	mov _primary, g_
	mov W, _primary
	jz _910_
	mov _primary, g_
	mov W, _primary
	jz _911_
	mov _primary, g_
	mov W, _primary
	jz _912_
	mov _primary, g_
	mov W, _primary
	jz _913_
	mov _primary, g_
	mov W, _primary
	jz _914_
	mov _primary, g_
	mov W, _primary
	jz _915_
	mov _primary, g_
	mov W, _primary
	jz _916_
	mov _primary, g_
	mov W, _primary
	jz _917_
	mov _primary, g_
	mov W, _primary
	jz _918_
	mov _primary, g_
	mov W, _primary
	jz _919_
	mov _primary, g_
	mov W, _primary
	jz _920_
	mov _primary, g_
	mov W, _primary
	jz _921_
	mov _primary, g_
	mov W, _primary
	jz _922_
	mov _primary, g_
	mov W, _primary
	jz _923_
	mov _primary, g_
	mov W, _primary
	jz _924_
	mov _primary, g_
	mov W, _primary
	jz _925_
	mov _primary, g_
	mov W, _primary
	jz _926_
	mov _primary, g_
	mov W, _primary
	jz _927_
	mov _primary, g_
	mov W, _primary
	jz _928_
	mov _primary, g_
	mov W, _primary
	jz _929_
	mov _primary, g_
	mov W, _primary
	jz _930_
	mov _primary, g_
	mov W, _primary
	jz _931_
	mov _primary, g_
	mov W, _primary
	jz _932_
	mov _primary, g_
	mov W, _primary
	jz _933_
	mov _primary, g_
	mov W, _primary
	jz _934_
	mov _primary, g_
	mov W, _primary
	jz _935_
	mov _primary, g_
	mov W, _primary
	jz _936_
	mov _primary, g_
	mov W, _primary
	jz _937_
	mov _primary, g_
	mov W, _primary
	jz _938_
	mov _primary, g_
	mov W, _primary
	jz _939_
	mov _primary, g_
	mov W, _primary
	jz _940_
	mov _primary, g_
	mov W, _primary
	jz _941_
	mov _primary, g_
	mov W, _primary
	jz _942_
	mov _primary, g_
	mov W, _primary
	jz _943_
	mov _primary, g_
	mov W, _primary
	jz _944_
	mov _primary, g_
	mov W, _primary
	jz _945_
	mov _primary, g_
	mov W, _primary
	jz _946_
	mov _primary, g_
	mov W, _primary
	jz _947_
	mov _primary, g_
	mov W, _primary
	jz _948_
	mov _primary, g_
	mov W, _primary
	jz _949_
	mov _primary, g_
	mov W, _primary
	jz _950_
	mov _primary, g_
	mov W, _primary
	jz _951_
	mov _primary, g_
	mov W, _primary
	jz _952_
	mov _primary, g_
	mov W, _primary
	jz _953_
	mov _primary, g_
	mov W, _primary
	jz _954_
	mov _primary, g_
	mov W, _primary
	jz _955_
	mov _primary, g_
	mov W, _primary
	jz _956_
	mov _primary, g_
	mov W, _primary
	jz _957_
	mov _primary, g_
	mov W, _primary
	jz _958_
	mov _primary, g_
	mov W, _primary
	jz _959_
	mov _primary, g_
	mov W, _primary
	jz _960_
	mov _primary, g_
	mov W, _primary
	jz _961_
	mov _primary, g_
	mov W, _primary
	jz _962_
	mov _primary, g_
	mov W, _primary
	jz _963_
	mov _primary, g_
	mov W, _primary
	jz _964_
	mov _primary, g_
	mov W, _primary
	jz _965_
	mov _primary, g_
	mov W, _primary
	jz _966_
	mov _primary, g_
	mov W, _primary
	jz _967_
	mov _primary, g_
	mov W, _primary
	jz _968_
	mov _primary, g_
	mov W, _primary
	jz _969_
	mov _primary, g_
	mov W, _primary
	jz _970_
	mov _primary, g_
	mov W, _primary
	jz _971_
	mov _primary, g_
	mov W, _primary
	jz _972_
	mov _primary, g_
	mov W, _primary
	jz _973_
	mov _primary, g_
	mov W, _primary
	jz _974_
	mov _primary, g_
	mov W, _primary
	jz _975_
	mov _primary, g_
	mov W, _primary
	jz _976_
	mov _primary, g_
	mov W, _primary
	jz _977_
	mov _primary, g_
	mov W, _primary
	jz _978_
	mov _primary, g_
	mov W, _primary
	jz _979_
	mov _primary, g_
	mov W, _primary
	jz _980_
	mov _primary, g_
	mov W, _primary
	jz _981_
	mov _primary, g_
	mov W, _primary
	jz _982_
	mov _primary, g_
	mov W, _primary
	jz _983_
	mov _primary, g_
	mov W, _primary
	jz _984_
	mov _primary, g_
	mov W, _primary
	jz _985_
	mov _primary, g_
	mov W, _primary
	jz _986_
	mov _primary, g_
	mov W, _primary
	jz _987_
	mov _primary, g_
	mov W, _primary
	jz _988_
	mov _primary, g_
	mov W, _primary
	jz _989_
	mov _primary, g_
	mov W, _primary
	jz _990_
	mov _primary, g_
	mov W, _primary
	jz _991_
	mov _primary, g_
	mov W, _primary
	jz _992_
	mov _primary, g_
	mov W, _primary
	jz _993_
	mov _primary, g_
	mov W, _primary
	jz _994_
	mov _primary, g_
	mov W, _primary
	jz _995_
	mov _primary, g_
	mov W, _primary
	jz _996_
	mov _primary, g_
	mov W, _primary
	jz _997_
	mov _primary, g_
	mov W, _primary
	jz _998_
	mov _primary, g_
	mov W, _primary
	jz _999_
	mov _primary, g_
	mov W, _primary
	jz _1000_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _1001_
_1001_
_1000_
_999_
_998_
_997_
_996_
_995_
_994_
_993_
_992_
_991_
_990_
_989_
_988_
_987_
_986_
_985_
_984_
_983_
_982_
_981_
_980_
_979_
_978_
_977_
_976_
_975_
_974_
_973_
_972_
_971_
_970_
_969_
_968_
_967_
_966_
_965_
_964_
_963_
_962_
_961_
_960_
_959_
_958_
_957_
_956_
_955_
_954_
_953_
_952_
_951_
_950_
_949_
_948_
_947_
_946_
_945_
_944_
_943_
_942_
_941_
_940_
_939_
_938_
_937_
_936_
_935_
_934_
_933_
_932_
_931_
_930_
_929_
_928_
_927_
_926_
_925_
_924_
_923_
_922_
_921_
_920_
_919_
_918_
_917_
_916_
_915_
_914_
_913_
_912_
_911_
_910_
_909_
_908_
_907_
_906_
_905_
_904_
_903_
_902_
_901_
_900_
_899_
_898_
_897_
_896_
_895_
_894_
_893_
_892_
_891_
_890_
_889_
_888_
_887_
_886_
_885_
_884_
_883_
_882_
_881_
_880_
_879_
_878_
_877_
_876_
_875_
_874_
_873_
_872_
_871_
_870_
_869_
_868_
_867_
_866_
_865_
_864_
_863_
_862_
_861_
_860_
_859_
_858_
_857_
_856_
_855_
_854_
_853_
_852_
_851_
_850_
_849_
_848_
_847_
_846_
_845_
_844_
_843_
_842_
_841_
_840_
_839_
_838_
_837_
_836_
_835_
_834_
_833_
_832_
_831_
_830_
_829_
_828_
_827_
_826_
_825_
_824_
_823_
_822_
_821_
_820_
_819_
_818_
_817_
_816_
_815_
_814_
_813_
_812_
_811_
_810_
_809_
_808_
_807_
_806_
_805_
_804_
_803_
_802_
	mov _primary, g_
	mov W, _primary
	jz _1002_
	mov _primary, g_
	mov W, _primary
	jz _1003_
	mov _primary, g_
	mov W, _primary
	jz _1004_
	mov _primary, g_
	mov W, _primary
	jz _1005_
	mov _primary, g_
	mov W, _primary
	jz _1006_
	mov _primary, g_
	mov W, _primary
	jz _1007_
	mov _primary, g_
	mov W, _primary
	jz _1008_
	mov _primary, g_
	mov W, _primary
	jz _1009_
	mov _primary, g_
	mov W, _primary
	jz _1010_
	mov _primary, g_
	mov W, _primary
	jz _1011_
	mov _primary, g_
	mov W, _primary
	jz _1012_
	mov _primary, g_
	mov W, _primary
	jz _1013_
	mov _primary, g_
	mov W, _primary
	jz _1014_
	mov _primary, g_
	mov W, _primary
	jz _1015_
	mov _primary, g_
	mov W, _primary
	jz _1016_
	mov _primary, g_
	mov W, _primary
	jz _1017_
	mov _primary, g_
	mov W, _primary
	jz _1018_
	mov _primary, g_
	mov W, _primary
	jz _1019_
	mov _primary, g_
	mov W, _primary
	jz _1020_
	mov _primary, g_
	mov W, _primary
	jz _1021_
	mov _primary, g_
	mov W, _primary
	jz _1022_
	mov _primary, g_
	mov W, _primary
	jz _1023_
	mov _primary, g_
	mov W, _primary
	jz _1024_
	mov _primary, g_
	mov W, _primary
	jz _1025_
	mov _primary, g_
	mov W, _primary
	jz _1026_
	mov _primary, g_
	mov W, _primary
	jz _1027_
	mov _primary, g_
	mov W, _primary
	jz _1028_
	mov _primary, g_
	mov W, _primary
	jz _1029_
	mov _primary, g_
	mov W, _primary
	jz _1030_
	mov _primary, g_
	mov W, _primary
	jz _1031_
	mov _primary, g_
	mov W, _primary
	jz _1032_
	mov _primary, g_
	mov W, _primary
	jz _1033_
	mov _primary, g_
	mov W, _primary
	jz _1034_
	mov _primary, g_
	mov W, _primary
	jz _1035_
	mov _primary, g_
	mov W, _primary
	jz _1036_
	mov _primary, g_
	mov W, _primary
	jz _1037_
	mov _primary, g_
	mov W, _primary
	jz _1038_
	mov _primary, g_
	mov W, _primary
	jz _1039_
	mov _primary, g_
	mov W, _primary
	jz _1040_
	mov _primary, g_
	mov W, _primary
	jz _1041_
	mov _primary, g_
	mov W, _primary
	jz _1042_
	mov _primary, g_
	mov W, _primary
	jz _1043_
	mov _primary, g_
	mov W, _primary
	jz _1044_
	mov _primary, g_
	mov W, _primary
	jz _1045_
	mov _primary, g_
	mov W, _primary
	jz _1046_
	mov _primary, g_
	mov W, _primary
	jz _1047_
	mov _primary, g_
	mov W, _primary
	jz _1048_
	mov _primary, g_
	mov W, _primary
	jz _1049_
	mov _primary, g_
	mov W, _primary
	jz _1050_
	mov _primary, g_
	mov W, _primary
	jz _1051_
	mov _primary, g_
	mov W, _primary
	jz _1052_
	mov _primary, g_
	mov W, _primary
	jz _1053_
	mov _primary, g_
	mov W, _primary
	jz _1054_
	mov _primary, g_
	mov W, _primary
	jz _1055_
	mov _primary, g_
	mov W, _primary
	jz _1056_
	mov _primary, g_
	mov W, _primary
	jz _1057_
	mov _primary, g_
	mov W, _primary
	jz _1058_
	mov _primary, g_
	mov W, _primary
	jz _1059_
	mov _primary, g_
	mov W, _primary
	jz _1060_
	mov _primary, g_
	mov W, _primary
	jz _1061_
	mov _primary, g_
	mov W, _primary
	jz _1062_
	mov _primary, g_
	mov W, _primary
	jz _1063_
	mov _primary, g_
	mov W, _primary
	jz _1064_
	mov _primary, g_
	mov W, _primary
	jz _1065_
	mov _primary, g_
	mov W, _primary
	jz _1066_
	mov _primary, g_
	mov W, _primary
	jz _1067_
	mov _primary, g_
	mov W, _primary
	jz _1068_
	mov _primary, g_
	mov W, _primary
	jz _1069_
	mov _primary, g_
	mov W, _primary
	jz _1070_
	mov _primary, g_
	mov W, _primary
	jz _1071_
	mov _primary, g_
	mov W, _primary
	jz _1072_
	mov _primary, g_
	mov W, _primary
	jz _1073_
	mov _primary, g_
	mov W, _primary
	jz _1074_
	mov _primary, g_
	mov W, _primary
	jz _1075_
	mov _primary, g_
	mov W, _primary
	jz _1076_
	mov _primary, g_
	mov W, _primary
	jz _1077_
	mov _primary, g_
	mov W, _primary
	jz _1078_
	mov _primary, g_
	mov W, _primary
	jz _1079_
	mov _primary, g_
	mov W, _primary
	jz _1080_
	mov _primary, g_
	mov W, _primary
	jz _1081_
	mov _primary, g_
	mov W, _primary
	jz _1082_
	mov _primary, g_
	mov W, _primary
	jz _1083_
	mov _primary, g_
	mov W, _primary
	jz _1084_
	mov _primary, g_
	mov W, _primary
	jz _1085_
	mov _primary, g_
	mov W, _primary
	jz _1086_
	mov _primary, g_
	mov W, _primary
	jz _1087_
	mov _primary, g_
	mov W, _primary
	jz _1088_
	mov _primary, g_
	mov W, _primary
	jz _1089_
	mov _primary, g_
	mov W, _primary
	jz _1090_
	mov _primary, g_
	mov W, _primary
	jz _1091_
	mov _primary, g_
	mov W, _primary
	jz _1092_
	mov _primary, g_
	mov W, _primary
	jz _1093_
	mov _primary, g_
	mov W, _primary
	jz _1094_
	mov _primary, g_
	mov W, _primary
	jz _1095_
	mov _primary, g_
	mov W, _primary
	jz _1096_
	mov _primary, g_
	mov W, _primary
	jz _1097_
	mov _primary, g_
	mov W, _primary
	jz _1098_
	mov _primary, g_
	mov W, _primary
	jz _1099_
	mov _primary, g_
	mov W, _primary
	jz _1100_
	mov _primary, g_
	mov W, _primary
	jz _1101_
	mov _primary, g_
	mov W, _primary
	jz _1102_
	mov _primary, g_
	mov W, _primary
	jz _1103_
	mov _primary, g_
	mov W, _primary
	jz _1104_
	mov _primary, g_
	mov W, _primary
	jz _1105_
	mov _primary, g_
	mov W, _primary
	jz _1106_
	mov _primary, g_
	mov W, _primary
	jz _1107_
	mov _primary, g_
	mov W, _primary
	jz _1108_
	mov _primary, g_
	mov W, _primary
	jz _1109_
	mov _primary, g_
	mov W, _primary
	jz _1110_
	mov _primary, g_
	mov W, _primary
	jz _1111_
	mov _primary, g_
	mov W, _primary
	jz _1112_
	mov _primary, g_
	mov W, _primary
	jz _1113_
	mov _primary, g_
	mov W, _primary
	jz _1114_
	mov _primary, g_
	mov W, _primary
	jz _1115_
	mov _primary, g_
	mov W, _primary
	jz _1116_
	mov _primary, g_
	mov W, _primary
	jz _1117_
	mov _primary, g_
	mov W, _primary
	jz _1118_
	mov _primary, g_
	mov W, _primary
	jz _1119_
	mov _primary, g_
	mov W, _primary
	jz _1120_
	mov _primary, g_
	mov W, _primary
	jz _1121_
	mov _primary, g_
	mov W, _primary
	jz _1122_
	mov _primary, g_
	mov W, _primary
	jz _1123_
	mov _primary, g_
	mov W, _primary
	jz _1124_
	mov _primary, g_
	mov W, _primary
	jz _1125_
	mov _primary, g_
	mov W, _primary
	jz _1126_
	mov _primary, g_
	mov W, _primary
	jz _1127_
	mov _primary, g_
	mov W, _primary
	jz _1128_
	mov _primary, g_
	mov W, _primary
	jz _1129_
	mov _primary, g_
	mov W, _primary
	jz _1130_
	mov _primary, g_
	mov W, _primary
	jz _1131_
	mov _primary, g_
	mov W, _primary
	jz _1132_
	mov _primary, g_
	mov W, _primary
	jz _1133_
	mov _primary, g_
	mov W, _primary
	jz _1134_
	mov _primary, g_
	mov W, _primary
	jz _1135_
	mov _primary, g_
	mov W, _primary
	jz _1136_
	mov _primary, g_
	mov W, _primary
	jz _1137_
	mov _primary, g_
	mov W, _primary
	jz _1138_
	mov _primary, g_
	mov W, _primary
	jz _1139_
	mov _primary, g_
	mov W, _primary
	jz _1140_
	mov _primary, g_
	mov W, _primary
	jz _1141_
	mov _primary, g_
	mov W, _primary
	jz _1142_
	mov _primary, g_
	mov W, _primary
	jz _1143_
	mov _primary, g_
	mov W, _primary
	jz _1144_
	mov _primary, g_
	mov W, _primary
	jz _1145_
	mov _primary, g_
	mov W, _primary
	jz _1146_
	mov _primary, g_
	mov W, _primary
	jz _1147_
	mov _primary, g_
	mov W, _primary
	jz _1148_
	mov _primary, g_
	mov W, _primary
	jz _1149_
	mov _primary, g_
	mov W, _primary
	jz _1150_
	mov _primary, g_
	mov W, _primary
	jz _1151_
	mov _primary, g_
	mov W, _primary
	jz _1152_
	mov _primary, g_
	mov W, _primary
	jz _1153_
	mov _primary, g_
	mov W, _primary
	jz _1154_
	mov _primary, g_
	mov W, _primary
	jz _1155_
	mov _primary, g_
	mov W, _primary
	jz _1156_
	mov _primary, g_
	mov W, _primary
	jz _1157_
	mov _primary, g_
	mov W, _primary
	jz _1158_
	mov _primary, g_
	mov W, _primary
	jz _1159_
	mov _primary, g_
	mov W, _primary
	jz _1160_
	mov _primary, g_
	mov W, _primary
	jz _1161_
	mov _primary, g_
	mov W, _primary
	jz _1162_
	mov _primary, g_
	mov W, _primary
	jz _1163_
	mov _primary, g_
	mov W, _primary
	jz _1164_
	mov _primary, g_
	mov W, _primary
	jz _1165_
	mov _primary, g_
	mov W, _primary
	jz _1166_
	mov _primary, g_
	mov W, _primary
	jz _1167_
	mov _primary, g_
	mov W, _primary
	jz _1168_
	mov _primary, g_
	mov W, _primary
	jz _1169_
	mov _primary, g_
	mov W, _primary
	jz _1170_
	mov _primary, g_
	mov W, _primary
	jz _1171_
	mov _primary, g_
	mov W, _primary
	jz _1172_
	mov _primary, g_
	mov W, _primary
	jz _1173_
	mov _primary, g_
	mov W, _primary
	jz _1174_
	mov _primary, g_
	mov W, _primary
	jz _1175_
	mov _primary, g_
	mov W, _primary
	jz _1176_
	mov _primary, g_
	mov W, _primary
	jz _1177_
	mov _primary, g_
	mov W, _primary
	jz _1178_
	mov _primary, g_
	mov W, _primary
	jz _1179_
	mov _primary, g_
	mov W, _primary
	jz _1180_
	mov _primary, g_
	mov W, _primary
	jz _1181_
	mov _primary, g_
	mov W, _primary
	jz _1182_
	mov _primary, g_
	mov W, _primary
	jz _1183_
	mov _primary, g_
	mov W, _primary
	jz _1184_
	mov _primary, g_
	mov W, _primary
	jz _1185_
	mov _primary, g_
	mov W, _primary
	jz _1186_
	mov _primary, g_
	mov W, _primary
	jz _1187_
	mov _primary, g_
	mov W, _primary
	jz _1188_
	mov _primary, g_
	mov W, _primary
	jz _1189_
	mov _primary, g_
	mov W, _primary
	jz _1190_
	mov _primary, g_
	mov W, _primary
	jz _1191_
	mov _primary, g_
	mov W, _primary
	jz _1192_
	mov _primary, g_
	mov W, _primary
	jz _1193_
	mov _primary, g_
	mov W, _primary
	jz _1194_
	mov _primary, g_
	mov W, _primary
	jz _1195_
	mov _primary, g_
	mov W, _primary
	jz _1196_
	mov _primary, g_
	mov W, _primary
	jz _1197_
	mov _primary, g_
	mov W, _primary
	jz _1198_
	mov _primary, g_
	mov W, _primary
	jz _1199_
	mov _primary, g_
	mov W, _primary
	jz _1200_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _1201_
_1201_
_1200_
_1199_
_1198_
_1197_
_1196_
_1195_
_1194_
_1193_
_1192_
_1191_
_1190_
_1189_
_1188_
_1187_
_1186_
_1185_
_1184_
_1183_
_1182_
_1181_
_1180_
_1179_
_1178_
_1177_
_1176_
_1175_
_1174_
_1173_
_1172_
_1171_
_1170_
_1169_
_1168_
_1167_
_1166_
_1165_
_1164_
_1163_
_1162_
_1161_
_1160_
_1159_
_1158_
_1157_
_1156_
_1155_
_1154_
_1153_
_1152_
_1151_
_1150_
_1149_
_1148_
_1147_
_1146_
_1145_
_1144_
_1143_
_1142_
_1141_
_1140_
_1139_
_1138_
_1137_
_1136_
_1135_
_1134_
_1133_
_1132_
_1131_
_1130_
_1129_
_1128_
_1127_
_1126_
_1125_
_1124_
_1123_
_1122_
_1121_
_1120_
_1119_
_1118_
_1117_
_1116_
_1115_
_1114_
_1113_
_1112_
_1111_
_1110_
_1109_
_1108_
_1107_
_1106_
_1105_
_1104_
_1103_
_1102_
_1101_
_1100_
_1099_
_1098_
_1097_
_1096_
_1095_
_1094_
_1093_
_1092_
_1091_
_1090_
_1089_
_1088_
_1087_
_1086_
_1085_
_1084_
_1083_
_1082_
_1081_
_1080_
_1079_
_1078_
_1077_
_1076_
_1075_
_1074_
_1073_
_1072_
_1071_
_1070_
_1069_
_1068_
_1067_
_1066_
_1065_
_1064_
_1063_
_1062_
_1061_
_1060_
_1059_
_1058_
_1057_
_1056_
_1055_
_1054_
_1053_
_1052_
_1051_
_1050_
_1049_
_1048_
_1047_
_1046_
_1045_
_1044_
_1043_
_1042_
_1041_
_1040_
_1039_
_1038_
_1037_
_1036_
_1035_
_1034_
_1033_
_1032_
_1031_
_1030_
_1029_
_1028_
_1027_
_1026_
_1025_
_1024_
_1023_
_1022_
_1021_
_1020_
_1019_
_1018_
_1017_
_1016_
_1015_
_1014_
_1013_
_1012_
_1011_
_1010_
_1009_
_1008_
_1007_
_1006_
_1005_
_1004_
_1003_
_1002_
	mov _primary, g_
	mov W, _primary
	jz _1202_
	mov _primary, g_
	mov W, _primary
	jz _1203_
	mov _primary, g_
	mov W, _primary
	jz _1204_
	mov _primary, g_
	mov W, _primary
	jz _1205_
	mov _primary, g_
	mov W, _primary
	jz _1206_
	mov _primary, g_
	mov W, _primary
	jz _1207_
	mov _primary, g_
	mov W, _primary
	jz _1208_
	mov _primary, g_
	mov W, _primary
	jz _1209_
	mov _primary, g_
	mov W, _primary
	jz _1210_
	mov _primary, g_
	mov W, _primary
	jz _1211_
	mov _primary, g_
	mov W, _primary
	jz _1212_
	mov _primary, g_
	mov W, _primary
	jz _1213_
	mov _primary, g_
	mov W, _primary
	jz _1214_
	mov _primary, g_
	mov W, _primary
	jz _1215_
	mov _primary, g_
	mov W, _primary
	jz _1216_
	mov _primary, g_
	mov W, _primary
	jz _1217_
	mov _primary, g_
	mov W, _primary
	jz _1218_
	mov _primary, g_
	mov W, _primary
	jz _1219_
	mov _primary, g_
	mov W, _primary
	jz _1220_
	mov _primary, g_
	mov W, _primary
	jz _1221_
	mov _primary, g_
	mov W, _primary
	jz _1222_
	mov _primary, g_
	mov W, _primary
	jz _1223_
	mov _primary, g_
	mov W, _primary
	jz _1224_
	mov _primary, g_
	mov W, _primary
	jz _1225_
	mov _primary, g_
	mov W, _primary
	jz _1226_
	mov _primary, g_
	mov W, _primary
	jz _1227_
	mov _primary, g_
	mov W, _primary
	jz _1228_
	mov _primary, g_
	mov W, _primary
	jz _1229_
	mov _primary, g_
	mov W, _primary
	jz _1230_
	mov _primary, g_
	mov W, _primary
	jz _1231_
	mov _primary, g_
	mov W, _primary
	jz _1232_
	mov _primary, g_
	mov W, _primary
	jz _1233_
	mov _primary, g_
	mov W, _primary
	jz _1234_
	mov _primary, g_
	mov W, _primary
	jz _1235_
	mov _primary, g_
	mov W, _primary
	jz _1236_
	mov _primary, g_
	mov W, _primary
	jz _1237_
	mov _primary, g_
	mov W, _primary
	jz _1238_
	mov _primary, g_
	mov W, _primary
	jz _1239_
	mov _primary, g_
	mov W, _primary
	jz _1240_
	mov _primary, g_
	mov W, _primary
	jz _1241_
	mov _primary, g_
	mov W, _primary
	jz _1242_
	mov _primary, g_
	mov W, _primary
	jz _1243_
	mov _primary, g_
	mov W, _primary
	jz _1244_
	mov _primary, g_
	mov W, _primary
	jz _1245_
	mov _primary, g_
	mov W, _primary
	jz _1246_
	mov _primary, g_
	mov W, _primary
	jz _1247_
	mov _primary, g_
	mov W, _primary
	jz _1248_
	mov _primary, g_
	mov W, _primary
	jz _1249_
	mov _primary, g_
	mov W, _primary
	jz _1250_
	mov _primary, g_
	mov W, _primary
	jz _1251_
	mov _primary, g_
	mov W, _primary
	jz _1252_
	mov _primary, g_
	mov W, _primary
	jz _1253_
	mov _primary, g_
	mov W, _primary
	jz _1254_
	mov _primary, g_
	mov W, _primary
	jz _1255_
	mov _primary, g_
	mov W, _primary
	jz _1256_
	mov _primary, g_
	mov W, _primary
	jz _1257_
	mov _primary, g_
	mov W, _primary
	jz _1258_
	mov _primary, g_
	mov W, _primary
	jz _1259_
	mov _primary, g_
	mov W, _primary
	jz _1260_
	mov _primary, g_
	mov W, _primary
	jz _1261_
	mov _primary, g_
	mov W, _primary
	jz _1262_
	mov _primary, g_
	mov W, _primary
	jz _1263_
	mov _primary, g_
	mov W, _primary
	jz _1264_
	mov _primary, g_
	mov W, _primary
	jz _1265_
	mov _primary, g_
	mov W, _primary
	jz _1266_
	mov _primary, g_
	mov W, _primary
	jz _1267_
	mov _primary, g_
	mov W, _primary
	jz _1268_
	mov _primary, g_
	mov W, _primary
	jz _1269_
	mov _primary, g_
	mov W, _primary
	jz _1270_
	mov _primary, g_
	mov W, _primary
	jz _1271_
	mov _primary, g_
	mov W, _primary
	jz _1272_
	mov _primary, g_
	mov W, _primary
	jz _1273_
	mov _primary, g_
	mov W, _primary
	jz _1274_
	mov _primary, g_
	mov W, _primary
	jz _1275_
	mov _primary, g_
	mov W, _primary
	jz _1276_
	mov _primary, g_
	mov W, _primary
	jz _1277_
	mov _primary, g_
	mov W, _primary
	jz _1278_
	mov _primary, g_
	mov W, _primary
	jz _1279_
	mov _primary, g_
	mov W, _primary
	jz _1280_
	mov _primary, g_
	mov W, _primary
	jz _1281_
	mov _primary, g_
	mov W, _primary
	jz _1282_
	mov _primary, g_
	mov W, _primary
	jz _1283_
	mov _primary, g_
	mov W, _primary
	jz _1284_
	mov _primary, g_
	mov W, _primary
	jz _1285_
	mov _primary, g_
	mov W, _primary
	jz _1286_
	mov _primary, g_
	mov W, _primary
	jz _1287_
	mov _primary, g_
	mov W, _primary
	jz _1288_
	mov _primary, g_
	mov W, _primary
	jz _1289_
	mov _primary, g_
	mov W, _primary
	jz _1290_
	mov _primary, g_
	mov W, _primary
	jz _1291_
	mov _primary, g_
	mov W, _primary
	jz _1292_
	mov _primary, g_
	mov W, _primary
	jz _1293_
	mov _primary, g_
	mov W, _primary
	jz _1294_
	mov _primary, g_
	mov W, _primary
	jz _1295_
	mov _primary, g_
	mov W, _primary
	jz _1296_
	mov _primary, g_
	mov W, _primary
	jz _1297_
	mov _primary, g_
	mov W, _primary
	jz _1298_
	mov _primary, g_
	mov W, _primary
	jz _1299_
	mov _primary, g_
	mov W, _primary
	jz _1300_
	mov _primary, g_
	mov W, _primary
	jz _1301_
	mov _primary, g_
	mov W, _primary
	jz _1302_
	mov _primary, g_
	mov W, _primary
	jz _1303_
	mov _primary, g_
	mov W, _primary
	jz _1304_
	mov _primary, g_
	mov W, _primary
	jz _1305_
	mov _primary, g_
	mov W, _primary
	jz _1306_
	mov _primary, g_
	mov W, _primary
	jz _1307_
	mov _primary, g_
	mov W, _primary
	jz _1308_
	mov _primary, g_
	mov W, _primary
	jz _1309_
	mov _primary, g_
	mov W, _primary
	jz _1310_
	mov _primary, g_
	mov W, _primary
	jz _1311_
	mov _primary, g_
	mov W, _primary
	jz _1312_
	mov _primary, g_
	mov W, _primary
	jz _1313_
	mov _primary, g_
	mov W, _primary
	jz _1314_
	mov _primary, g_
	mov W, _primary
	jz _1315_
	mov _primary, g_
	mov W, _primary
	jz _1316_
	mov _primary, g_
	mov W, _primary
	jz _1317_
	mov _primary, g_
	mov W, _primary
	jz _1318_
	mov _primary, g_
	mov W, _primary
	jz _1319_
	mov _primary, g_
	mov W, _primary
	jz _1320_
	mov _primary, g_
	mov W, _primary
	jz _1321_
	mov _primary, g_
	mov W, _primary
	jz _1322_
	mov _primary, g_
	mov W, _primary
	jz _1323_
	mov _primary, g_
	mov W, _primary
	jz _1324_
	mov _primary, g_
	mov W, _primary
	jz _1325_
	mov _primary, g_
	mov W, _primary
	jz _1326_
	mov _primary, g_
	mov W, _primary
	jz _1327_
	mov _primary, g_
	mov W, _primary
	jz _1328_
	mov _primary, g_
	mov W, _primary
	jz _1329_
	mov _primary, g_
	mov W, _primary
	jz _1330_
	mov _primary, g_
	mov W, _primary
	jz _1331_
	mov _primary, g_
	mov W, _primary
	jz _1332_
	mov _primary, g_
	mov W, _primary
	jz _1333_
	mov _primary, g_
	mov W, _primary
	jz _1334_
	mov _primary, g_
	mov W, _primary
	jz _1335_
	mov _primary, g_
	mov W, _primary
	jz _1336_
	mov _primary, g_
	mov W, _primary
	jz _1337_
	mov _primary, g_
	mov W, _primary
	jz _1338_
	mov _primary, g_
	mov W, _primary
	jz _1339_
	mov _primary, g_
	mov W, _primary
	jz _1340_
	mov _primary, g_
	mov W, _primary
	jz _1341_
	mov _primary, g_
	mov W, _primary
	jz _1342_
	mov _primary, g_
	mov W, _primary
	jz _1343_
	mov _primary, g_
	mov W, _primary
	jz _1344_
	mov _primary, g_
	mov W, _primary
	jz _1345_
	mov _primary, g_
	mov W, _primary
	jz _1346_
	mov _primary, g_
	mov W, _primary
	jz _1347_
	mov _primary, g_
	mov W, _primary
	jz _1348_
	mov _primary, g_
	mov W, _primary
	jz _1349_
	mov _primary, g_
	mov W, _primary
	jz _1350_
	mov _primary, g_
	mov W, _primary
	jz _1351_
	mov _primary, g_
	mov W, _primary
	jz _1352_
	mov _primary, g_
	mov W, _primary
	jz _1353_
	mov _primary, g_
	mov W, _primary
	jz _1354_
	mov _primary, g_
	mov W, _primary
	jz _1355_
	mov _primary, g_
	mov W, _primary
	jz _1356_
	mov _primary, g_
	mov W, _primary
	jz _1357_
	mov _primary, g_
	mov W, _primary
	jz _1358_
	mov _primary, g_
	mov W, _primary
	jz _1359_
	mov _primary, g_
	mov W, _primary
	jz _1360_
	mov _primary, g_
	mov W, _primary
	jz _1361_
	mov _primary, g_
	mov W, _primary
	jz _1362_
	mov _primary, g_
	mov W, _primary
	jz _1363_
	mov _primary, g_
	mov W, _primary
	jz _1364_
	mov _primary, g_
	mov W, _primary
	jz _1365_
	mov _primary, g_
	mov W, _primary
	jz _1366_
	mov _primary, g_
	mov W, _primary
	jz _1367_
	mov _primary, g_
	mov W, _primary
	jz _1368_
	mov _primary, g_
	mov W, _primary
	jz _1369_
	mov _primary, g_
	mov W, _primary
	jz _1370_
	mov _primary, g_
	mov W, _primary
	jz _1371_
	mov _primary, g_
	mov W, _primary
	jz _1372_
	mov _primary, g_
	mov W, _primary
	jz _1373_
	mov _primary, g_
	mov W, _primary
	jz _1374_
	mov _primary, g_
	mov W, _primary
	jz _1375_
	mov _primary, g_
	mov W, _primary
	jz _1376_
	mov _primary, g_
	mov W, _primary
	jz _1377_
	mov _primary, g_
	mov W, _primary
	jz _1378_
	mov _primary, g_
	mov W, _primary
	jz _1379_
	mov _primary, g_
	mov W, _primary
	jz _1380_
	mov _primary, g_
	mov W, _primary
	jz _1381_
	mov _primary, g_
	mov W, _primary
	jz _1382_
	mov _primary, g_
	mov W, _primary
	jz _1383_
	mov _primary, g_
	mov W, _primary
	jz _1384_
	mov _primary, g_
	mov W, _primary
	jz _1385_
	mov _primary, g_
	mov W, _primary
	jz _1386_
	mov _primary, g_
	mov W, _primary
	jz _1387_
	mov _primary, g_
	mov W, _primary
	jz _1388_
	mov _primary, g_
	mov W, _primary
	jz _1389_
	mov _primary, g_
	mov W, _primary
	jz _1390_
	mov _primary, g_
	mov W, _primary
	jz _1391_
	mov _primary, g_
	mov W, _primary
	jz _1392_
	mov _primary, g_
	mov W, _primary
	jz _1393_
	mov _primary, g_
	mov W, _primary
	jz _1394_
	mov _primary, g_
	mov W, _primary
	jz _1395_
	mov _primary, g_
	mov W, _primary
	jz _1396_
	mov _primary, g_
	mov W, _primary
	jz _1397_
	mov _primary, g_
	mov W, _primary
	jz _1398_
	mov _primary, g_
	mov W, _primary
	jz _1399_
	mov _primary, g_
	mov W, _primary
	jz _1400_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _1401_
_1401_
_1400_
_1399_
_1398_
_1397_
_1396_
_1395_
_1394_
_1393_
_1392_
_1391_
_1390_
_1389_
_1388_
_1387_
_1386_
_1385_
_1384_
_1383_
_1382_
_1381_
_1380_
_1379_
_1378_
_1377_
_1376_
_1375_
_1374_
_1373_
_1372_
_1371_
_1370_
_1369_
_1368_
_1367_
_1366_
_1365_
_1364_
_1363_
_1362_
_1361_
_1360_
_1359_
_1358_
_1357_
_1356_
_1355_
_1354_
_1353_
_1352_
_1351_
_1350_
_1349_
_1348_
_1347_
_1346_
_1345_
_1344_
_1343_
_1342_
_1341_
_1340_
_1339_
_1338_
_1337_
_1336_
_1335_
_1334_
_1333_
_1332_
_1331_
_1330_
_1329_
_1328_
_1327_
_1326_
_1325_
_1324_
_1323_
_1322_
_1321_
_1320_
_1319_
_1318_
_1317_
_1316_
_1315_
_1314_
_1313_
_1312_
_1311_
_1310_
_1309_
_1308_
_1307_
_1306_
_1305_
_1304_
_1303_
_1302_
_1301_
_1300_
_1299_
_1298_
_1297_
_1296_
_1295_
_1294_
_1293_
_1292_
_1291_
_1290_
_1289_
_1288_
_1287_
_1286_
_1285_
_1284_
_1283_
_1282_
_1281_
_1280_
_1279_
_1278_
_1277_
_1276_
_1275_
_1274_
_1273_
_1272_
_1271_
_1270_
_1269_
_1268_
_1267_
_1266_
_1265_
_1264_
_1263_
_1262_
_1261_
_1260_
_1259_
_1258_
_1257_
_1256_
_1255_
_1254_
_1253_
_1252_
_1251_
_1250_
_1249_
_1248_
_1247_
_1246_
_1245_
_1244_
_1243_
_1242_
_1241_
_1240_
_1239_
_1238_
_1237_
_1236_
_1235_
_1234_
_1233_
_1232_
_1231_
_1230_
_1229_
_1228_
_1227_
_1226_
_1225_
_1224_
_1223_
_1222_
_1221_
_1220_
_1219_
_1218_
_1217_
_1216_
_1215_
_1214_
_1213_
_1212_
_1211_
_1210_
_1209_
_1208_
_1207_
_1206_
_1205_
_1204_
_1203_
_1202_
	mov _primary, g_
	mov W, _primary
	jz _1402_
	mov _primary, g_
	mov W, _primary
	jz _1403_
	mov _primary, g_
	mov W, _primary
	jz _1404_
	mov _primary, g_
	mov W, _primary
	jz _1405_
	mov _primary, g_
	mov W, _primary
	jz _1406_
	mov _primary, g_
	mov W, _primary
	jz _1407_
	mov _primary, g_
	mov W, _primary
	jz _1408_
	mov _primary, g_
	mov W, _primary
	jz _1409_
	mov _primary, g_
	mov W, _primary
	jz _1410_
	mov _primary, g_
	mov W, _primary
	jz _1411_
	mov _primary, g_
	mov W, _primary
	jz _1412_
	mov _primary, g_
	mov W, _primary
	jz _1413_
	mov _primary, g_
	mov W, _primary
	jz _1414_
	mov _primary, g_
	mov W, _primary
	jz _1415_
	mov _primary, g_
	mov W, _primary
	jz _1416_
	mov _primary, g_
	mov W, _primary
	jz _1417_
	mov _primary, g_
	mov W, _primary
	jz _1418_
	mov _primary, g_
	mov W, _primary
	jz _1419_
	mov _primary, g_
	mov W, _primary
	jz _1420_
	mov _primary, g_
	mov W, _primary
	jz _1421_
	mov _primary, g_
	mov W, _primary
	jz _1422_
	mov _primary, g_
	mov W, _primary
	jz _1423_
	mov _primary, g_
	mov W, _primary
	jz _1424_
	mov _primary, g_
	mov W, _primary
	jz _1425_
	mov _primary, g_
	mov W, _primary
	jz _1426_
	mov _primary, g_
	mov W, _primary
	jz _1427_
	mov _primary, g_
	mov W, _primary
	jz _1428_
	mov _primary, g_
	mov W, _primary
	jz _1429_
	mov _primary, g_
	mov W, _primary
	jz _1430_
	mov _primary, g_
	mov W, _primary
	jz _1431_
	mov _primary, g_
	mov W, _primary
	jz _1432_
	mov _primary, g_
	mov W, _primary
	jz _1433_
	mov _primary, g_
	mov W, _primary
	jz _1434_
	mov _primary, g_
	mov W, _primary
	jz _1435_
	mov _primary, g_
	mov W, _primary
	jz _1436_
	mov _primary, g_
	mov W, _primary
	jz _1437_
	mov _primary, g_
	mov W, _primary
	jz _1438_
	mov _primary, g_
	mov W, _primary
	jz _1439_
	mov _primary, g_
	mov W, _primary
	jz _1440_
	mov _primary, g_
	mov W, _primary
	jz _1441_
	mov _primary, g_
	mov W, _primary
	jz _1442_
	mov _primary, g_
	mov W, _primary
	jz _1443_
	mov _primary, g_
	mov W, _primary
	jz _1444_
	mov _primary, g_
	mov W, _primary
	jz _1445_
	mov _primary, g_
	mov W, _primary
	jz _1446_
	mov _primary, g_
	mov W, _primary
	jz _1447_
	mov _primary, g_
	mov W, _primary
	jz _1448_
	mov _primary, g_
	mov W, _primary
	jz _1449_
	mov _primary, g_
	mov W, _primary
	jz _1450_
	mov _primary, g_
	mov W, _primary
	jz _1451_
	mov _primary, g_
	mov W, _primary
	jz _1452_
	mov _primary, g_
	mov W, _primary
	jz _1453_
	mov _primary, g_
	mov W, _primary
	jz _1454_
	mov _primary, g_
	mov W, _primary
	jz _1455_
	mov _primary, g_
	mov W, _primary
	jz _1456_
	mov _primary, g_
	mov W, _primary
	jz _1457_
	mov _primary, g_
	mov W, _primary
	jz _1458_
	mov _primary, g_
	mov W, _primary
	jz _1459_
	mov _primary, g_
	mov W, _primary
	jz _1460_
	mov _primary, g_
	mov W, _primary
	jz _1461_
	mov _primary, g_
	mov W, _primary
	jz _1462_
	mov _primary, g_
	mov W, _primary
	jz _1463_
	mov _primary, g_
	mov W, _primary
	jz _1464_
	mov _primary, g_
	mov W, _primary
	jz _1465_
	mov _primary, g_
	mov W, _primary
	jz _1466_
	mov _primary, g_
	mov W, _primary
	jz _1467_
	mov _primary, g_
	mov W, _primary
	jz _1468_
	mov _primary, g_
	mov W, _primary
	jz _1469_
	mov _primary, g_
	mov W, _primary
	jz _1470_
	mov _primary, g_
	mov W, _primary
	jz _1471_
	mov _primary, g_
	mov W, _primary
	jz _1472_
	mov _primary, g_
	mov W, _primary
	jz _1473_
	mov _primary, g_
	mov W, _primary
	jz _1474_
	mov _primary, g_
	mov W, _primary
	jz _1475_
	mov _primary, g_
	mov W, _primary
	jz _1476_
	mov _primary, g_
	mov W, _primary
	jz _1477_
	mov _primary, g_
	mov W, _primary
	jz _1478_
	mov _primary, g_
	mov W, _primary
	jz _1479_
	mov _primary, g_
	mov W, _primary
	jz _1480_
	mov _primary, g_
	mov W, _primary
	jz _1481_
	mov _primary, g_
	mov W, _primary
	jz _1482_
	mov _primary, g_
	mov W, _primary
	jz _1483_
	mov _primary, g_
	mov W, _primary
	jz _1484_
	mov _primary, g_
	mov W, _primary
	jz _1485_
	mov _primary, g_
	mov W, _primary
	jz _1486_
	mov _primary, g_
	mov W, _primary
	jz _1487_
	mov _primary, g_
	mov W, _primary
	jz _1488_
	mov _primary, g_
	mov W, _primary
	jz _1489_
	mov _primary, g_
	mov W, _primary
	jz _1490_
	mov _primary, g_
	mov W, _primary
	jz _1491_
	mov _primary, g_
	mov W, _primary
	jz _1492_
	mov _primary, g_
	mov W, _primary
	jz _1493_
	mov _primary, g_
	mov W, _primary
	jz _1494_
	mov _primary, g_
	mov W, _primary
	jz _1495_
	mov _primary, g_
	mov W, _primary
	jz _1496_
	mov _primary, g_
	mov W, _primary
	jz _1497_
	mov _primary, g_
	mov W, _primary
	jz _1498_
	mov _primary, g_
	mov W, _primary
	jz _1499_
	mov _primary, g_
	mov W, _primary
	jz _1500_
	mov _primary, g_
	mov W, _primary
	jz _1501_
	mov _primary, g_
	mov W, _primary
	jz _1502_
	mov _primary, g_
	mov W, _primary
	jz _1503_
	mov _primary, g_
	mov W, _primary
	jz _1504_
	mov _primary, g_
	mov W, _primary
	jz _1505_
	mov _primary, g_
	mov W, _primary
	jz _1506_
	mov _primary, g_
	mov W, _primary
	jz _1507_
	mov _primary, g_
	mov W, _primary
	jz _1508_
	mov _primary, g_
	mov W, _primary
	jz _1509_
	mov _primary, g_
	mov W, _primary
	jz _1510_
	mov _primary, g_
	mov W, _primary
	jz _1511_
	mov _primary, g_
	mov W, _primary
	jz _1512_
	mov _primary, g_
	mov W, _primary
	jz _1513_
	mov _primary, g_
	mov W, _primary
	jz _1514_
	mov _primary, g_
	mov W, _primary
	jz _1515_
	mov _primary, g_
	mov W, _primary
	jz _1516_
	mov _primary, g_
	mov W, _primary
	jz _1517_
	mov _primary, g_
	mov W, _primary
	jz _1518_
	mov _primary, g_
	mov W, _primary
	jz _1519_
	mov _primary, g_
	mov W, _primary
	jz _1520_
	mov _primary, g_
	mov W, _primary
	jz _1521_
	mov _primary, g_
	mov W, _primary
	jz _1522_
	mov _primary, g_
	mov W, _primary
	jz _1523_
	mov _primary, g_
	mov W, _primary
	jz _1524_
	mov _primary, g_
	mov W, _primary
	jz _1525_
	mov _primary, g_
	mov W, _primary
	jz _1526_
	mov _primary, g_
	mov W, _primary
	jz _1527_
	mov _primary, g_
	mov W, _primary
	jz _1528_
	mov _primary, g_
	mov W, _primary
	jz _1529_
	mov _primary, g_
	mov W, _primary
	jz _1530_
	mov _primary, g_
	mov W, _primary
	jz _1531_
	mov _primary, g_
	mov W, _primary
	jz _1532_
	mov _primary, g_
	mov W, _primary
	jz _1533_
	mov _primary, g_
	mov W, _primary
	jz _1534_
	mov _primary, g_
	mov W, _primary
	jz _1535_
	mov _primary, g_
	mov W, _primary
	jz _1536_
	mov _primary, g_
	mov W, _primary
	jz _1537_
	mov _primary, g_
	mov W, _primary
	jz _1538_
	mov _primary, g_
	mov W, _primary
	jz _1539_
	mov _primary, g_
	mov W, _primary
	jz _1540_
	mov _primary, g_
	mov W, _primary
	jz _1541_
	mov _primary, g_
	mov W, _primary
	jz _1542_
	mov _primary, g_
	mov W, _primary
	jz _1543_
	mov _primary, g_
	mov W, _primary
	jz _1544_
	mov _primary, g_
	mov W, _primary
	jz _1545_
	mov _primary, g_
	mov W, _primary
	jz _1546_
	mov _primary, g_
	mov W, _primary
	jz _1547_
	mov _primary, g_
	mov W, _primary
	jz _1548_
	mov _primary, g_
	mov W, _primary
	jz _1549_
	mov _primary, g_
	mov W, _primary
	jz _1550_
	mov _primary, g_
	mov W, _primary
	jz _1551_
	mov _primary, g_
	mov W, _primary
	jz _1552_
	mov _primary, g_
	mov W, _primary
	jz _1553_
	mov _primary, g_
	mov W, _primary
	jz _1554_
	mov _primary, g_
	mov W, _primary
	jz _1555_
	mov _primary, g_
	mov W, _primary
	jz _1556_
	mov _primary, g_
	mov W, _primary
	jz _1557_
	mov _primary, g_
	mov W, _primary
	jz _1558_
	mov _primary, g_
	mov W, _primary
	jz _1559_
	mov _primary, g_
	mov W, _primary
	jz _1560_
	mov _primary, g_
	mov W, _primary
	jz _1561_
	mov _primary, g_
	mov W, _primary
	jz _1562_
	mov _primary, g_
	mov W, _primary
	jz _1563_
	mov _primary, g_
	mov W, _primary
	jz _1564_
	mov _primary, g_
	mov W, _primary
	jz _1565_
	mov _primary, g_
	mov W, _primary
	jz _1566_
	mov _primary, g_
	mov W, _primary
	jz _1567_
	mov _primary, g_
	mov W, _primary
	jz _1568_
	mov _primary, g_
	mov W, _primary
	jz _1569_
	mov _primary, g_
	mov W, _primary
	jz _1570_
	mov _primary, g_
	mov W, _primary
	jz _1571_
	mov _primary, g_
	mov W, _primary
	jz _1572_
	mov _primary, g_
	mov W, _primary
	jz _1573_
	mov _primary, g_
	mov W, _primary
	jz _1574_
	mov _primary, g_
	mov W, _primary
	jz _1575_
	mov _primary, g_
	mov W, _primary
	jz _1576_
	mov _primary, g_
	mov W, _primary
	jz _1577_
	mov _primary, g_
	mov W, _primary
	jz _1578_
	mov _primary, g_
	mov W, _primary
	jz _1579_
	mov _primary, g_
	mov W, _primary
	jz _1580_
	mov _primary, g_
	mov W, _primary
	jz _1581_
	mov _primary, g_
	mov W, _primary
	jz _1582_
	mov _primary, g_
	mov W, _primary
	jz _1583_
	mov _primary, g_
	mov W, _primary
	jz _1584_
	mov _primary, g_
	mov W, _primary
	jz _1585_
	mov _primary, g_
	mov W, _primary
	jz _1586_
	mov _primary, g_
	mov W, _primary
	jz _1587_
	mov _primary, g_
	mov W, _primary
	jz _1588_
	mov _primary, g_
	mov W, _primary
	jz _1589_
	mov _primary, g_
	mov W, _primary
	jz _1590_
	mov _primary, g_
	mov W, _primary
	jz _1591_
	mov _primary, g_
	mov W, _primary
	jz _1592_
	mov _primary, g_
	mov W, _primary
	jz _1593_
	mov _primary, g_
	mov W, _primary
	jz _1594_
	mov _primary, g_
	mov W, _primary
	jz _1595_
	mov _primary, g_
	mov W, _primary
	jz _1596_
	mov _primary, g_
	mov W, _primary
	jz _1597_
	mov _primary, g_
	mov W, _primary
	jz _1598_
	mov _primary, g_
	mov W, _primary
	jz _1599_
	mov _primary, g_
	mov W, _primary
	jz _1600_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _1601_
_1601_
_1600_
_1599_
_1598_
_1597_
_1596_
_1595_
_1594_
_1593_
_1592_
_1591_
_1590_
_1589_
_1588_
_1587_
_1586_
_1585_
_1584_
_1583_
_1582_
_1581_
_1580_
_1579_
_1578_
_1577_
_1576_
_1575_
_1574_
_1573_
_1572_
_1571_
_1570_
_1569_
_1568_
_1567_
_1566_
_1565_
_1564_
_1563_
_1562_
_1561_
_1560_
_1559_
_1558_
_1557_
_1556_
_1555_
_1554_
_1553_
_1552_
_1551_
_1550_
_1549_
_1548_
_1547_
_1546_
_1545_
_1544_
_1543_
_1542_
_1541_
_1540_
_1539_
_1538_
_1537_
_1536_
_1535_
_1534_
_1533_
_1532_
_1531_
_1530_
_1529_
_1528_
_1527_
_1526_
_1525_
_1524_
_1523_
_1522_
_1521_
_1520_
_1519_
_1518_
_1517_
_1516_
_1515_
_1514_
_1513_
_1512_
_1511_
_1510_
_1509_
_1508_
_1507_
_1506_
_1505_
_1504_
_1503_
_1502_
_1501_
_1500_
_1499_
_1498_
_1497_
_1496_
_1495_
_1494_
_1493_
_1492_
_1491_
_1490_
_1489_
_1488_
_1487_
_1486_
_1485_
_1484_
_1483_
_1482_
_1481_
_1480_
_1479_
_1478_
_1477_
_1476_
_1475_
_1474_
_1473_
_1472_
_1471_
_1470_
_1469_
_1468_
_1467_
_1466_
_1465_
_1464_
_1463_
_1462_
_1461_
_1460_
_1459_
_1458_
_1457_
_1456_
_1455_
_1454_
_1453_
_1452_
_1451_
_1450_
_1449_
_1448_
_1447_
_1446_
_1445_
_1444_
_1443_
_1442_
_1441_
_1440_
_1439_
_1438_
_1437_
_1436_
_1435_
_1434_
_1433_
_1432_
_1431_
_1430_
_1429_
_1428_
_1427_
_1426_
_1425_
_1424_
_1423_
_1422_
_1421_
_1420_
_1419_
_1418_
_1417_
_1416_
_1415_
_1414_
_1413_
_1412_
_1411_
_1410_
_1409_
_1408_
_1407_
_1406_
_1405_
_1404_
_1403_
_1402_
	mov _primary, g_
	mov W, _primary
	jz _1602_
	mov _primary, g_
	mov W, _primary
	jz _1603_
	mov _primary, g_
	mov W, _primary
	jz _1604_
	mov _primary, g_
	mov W, _primary
	jz _1605_
	mov _primary, g_
	mov W, _primary
	jz _1606_
	mov _primary, g_
	mov W, _primary
	jz _1607_
	mov _primary, g_
	mov W, _primary
	jz _1608_
	mov _primary, g_
	mov W, _primary
	jz _1609_
	mov _primary, g_
	mov W, _primary
	jz _1610_
	mov _primary, g_
	mov W, _primary
	jz _1611_
	mov _primary, g_
	mov W, _primary
	jz _1612_
	mov _primary, g_
	mov W, _primary
	jz _1613_
	mov _primary, g_
	mov W, _primary
	jz _1614_
	mov _primary, g_
	mov W, _primary
	jz _1615_
	mov _primary, g_
	mov W, _primary
	jz _1616_
	mov _primary, g_
	mov W, _primary
	jz _1617_
	mov _primary, g_
	mov W, _primary
	jz _1618_
	mov _primary, g_
	mov W, _primary
	jz _1619_
	mov _primary, g_
	mov W, _primary
	jz _1620_
	mov _primary, g_
	mov W, _primary
	jz _1621_
	mov _primary, g_
	mov W, _primary
	jz _1622_
	mov _primary, g_
	mov W, _primary
	jz _1623_
	mov _primary, g_
	mov W, _primary
	jz _1624_
	mov _primary, g_
	mov W, _primary
	jz _1625_
	mov _primary, g_
	mov W, _primary
	jz _1626_
	mov _primary, g_
	mov W, _primary
	jz _1627_
	mov _primary, g_
	mov W, _primary
	jz _1628_
	mov _primary, g_
	mov W, _primary
	jz _1629_
	mov _primary, g_
	mov W, _primary
	jz _1630_
	mov _primary, g_
	mov W, _primary
	jz _1631_
	mov _primary, g_
	mov W, _primary
	jz _1632_
	mov _primary, g_
	mov W, _primary
	jz _1633_
	mov _primary, g_
	mov W, _primary
	jz _1634_
	mov _primary, g_
	mov W, _primary
	jz _1635_
	mov _primary, g_
	mov W, _primary
	jz _1636_
	mov _primary, g_
	mov W, _primary
	jz _1637_
	mov _primary, g_
	mov W, _primary
	jz _1638_
	mov _primary, g_
	mov W, _primary
	jz _1639_
	mov _primary, g_
	mov W, _primary
	jz _1640_
	mov _primary, g_
	mov W, _primary
	jz _1641_
	mov _primary, g_
	mov W, _primary
	jz _1642_
	mov _primary, g_
	mov W, _primary
	jz _1643_
	mov _primary, g_
	mov W, _primary
	jz _1644_
	mov _primary, g_
	mov W, _primary
	jz _1645_
	mov _primary, g_
	mov W, _primary
	jz _1646_
	mov _primary, g_
	mov W, _primary
	jz _1647_
	mov _primary, g_
	mov W, _primary
	jz _1648_
	mov _primary, g_
	mov W, _primary
	jz _1649_
	mov _primary, g_
	mov W, _primary
	jz _1650_
	mov _primary, g_
	mov W, _primary
	jz _1651_
	mov _primary, g_
	mov W, _primary
	jz _1652_
	mov _primary, g_
	mov W, _primary
	jz _1653_
	mov _primary, g_
	mov W, _primary
	jz _1654_
	mov _primary, g_
	mov W, _primary
	jz _1655_
	mov _primary, g_
	mov W, _primary
	jz _1656_
	mov _primary, g_
	mov W, _primary
	jz _1657_
	mov _primary, g_
	mov W, _primary
	jz _1658_
	mov _primary, g_
	mov W, _primary
	jz _1659_
	mov _primary, g_
	mov W, _primary
	jz _1660_
	mov _primary, g_
	mov W, _primary
	jz _1661_
	mov _primary, g_
	mov W, _primary
	jz _1662_
	mov _primary, g_
	mov W, _primary
	jz _1663_
	mov _primary, g_
	mov W, _primary
	jz _1664_
	mov _primary, g_
	mov W, _primary
	jz _1665_
	mov _primary, g_
	mov W, _primary
	jz _1666_
	mov _primary, g_
	mov W, _primary
	jz _1667_
	mov _primary, g_
	mov W, _primary
	jz _1668_
	mov _primary, g_
	mov W, _primary
	jz _1669_
	mov _primary, g_
	mov W, _primary
	jz _1670_
	mov _primary, g_
	mov W, _primary
	jz _1671_
	mov _primary, g_
	mov W, _primary
	jz _1672_
	mov _primary, g_
	mov W, _primary
	jz _1673_
	mov _primary, g_
	mov W, _primary
	jz _1674_
	mov _primary, g_
	mov W, _primary
	jz _1675_
	mov _primary, g_
	mov W, _primary
	jz _1676_
	mov _primary, g_
	mov W, _primary
	jz _1677_
	mov _primary, g_
	mov W, _primary
	jz _1678_
	mov _primary, g_
	mov W, _primary
	jz _1679_
	mov _primary, g_
	mov W, _primary
	jz _1680_
	mov _primary, g_
	mov W, _primary
	jz _1681_
	mov _primary, g_
	mov W, _primary
	jz _1682_
	mov _primary, g_
	mov W, _primary
	jz _1683_
	mov _primary, g_
	mov W, _primary
	jz _1684_
	mov _primary, g_
	mov W, _primary
	jz _1685_
	mov _primary, g_
	mov W, _primary
	jz _1686_
	mov _primary, g_
	mov W, _primary
	jz _1687_
	mov _primary, g_
	mov W, _primary
	jz _1688_
	mov _primary, g_
	mov W, _primary
	jz _1689_
	mov _primary, g_
	mov W, _primary
	jz _1690_
	mov _primary, g_
	mov W, _primary
	jz _1691_
	mov _primary, g_
	mov W, _primary
	jz _1692_
	mov _primary, g_
	mov W, _primary
	jz _1693_
	mov _primary, g_
	mov W, _primary
	jz _1694_
	mov _primary, g_
	mov W, _primary
	jz _1695_
	mov _primary, g_
	mov W, _primary
	jz _1696_
	mov _primary, g_
	mov W, _primary
	jz _1697_
	mov _primary, g_
	mov W, _primary
	jz _1698_
	mov _primary, g_
	mov W, _primary
	jz _1699_
	mov _primary, g_
	mov W, _primary
	jz _1700_
	mov _primary, g_
	mov W, _primary
	jz _1701_
	mov _primary, g_
	mov W, _primary
	jz _1702_
	mov _primary, g_
	mov W, _primary
	jz _1703_
	mov _primary, g_
	mov W, _primary
	jz _1704_
	mov _primary, g_
	mov W, _primary
	jz _1705_
	mov _primary, g_
	mov W, _primary
	jz _1706_
	mov _primary, g_
	mov W, _primary
	jz _1707_
	mov _primary, g_
	mov W, _primary
	jz _1708_
	mov _primary, g_
	mov W, _primary
	jz _1709_
	mov _primary, g_
	mov W, _primary
	jz _1710_
	mov _primary, g_
	mov W, _primary
	jz _1711_
	mov _primary, g_
	mov W, _primary
	jz _1712_
	mov _primary, g_
	mov W, _primary
	jz _1713_
	mov _primary, g_
	mov W, _primary
	jz _1714_
	mov _primary, g_
	mov W, _primary
	jz _1715_
	mov _primary, g_
	mov W, _primary
	jz _1716_
	mov _primary, g_
	mov W, _primary
	jz _1717_
	mov _primary, g_
	mov W, _primary
	jz _1718_
	mov _primary, g_
	mov W, _primary
	jz _1719_
	mov _primary, g_
	mov W, _primary
	jz _1720_
	mov _primary, g_
	mov W, _primary
	jz _1721_
	mov _primary, g_
	mov W, _primary
	jz _1722_
	mov _primary, g_
	mov W, _primary
	jz _1723_
	mov _primary, g_
	mov W, _primary
	jz _1724_
	mov _primary, g_
	mov W, _primary
	jz _1725_
	mov _primary, g_
	mov W, _primary
	jz _1726_
	mov _primary, g_
	mov W, _primary
	jz _1727_
	mov _primary, g_
	mov W, _primary
	jz _1728_
	mov _primary, g_
	mov W, _primary
	jz _1729_
	mov _primary, g_
	mov W, _primary
	jz _1730_
	mov _primary, g_
	mov W, _primary
	jz _1731_
	mov _primary, g_
	mov W, _primary
	jz _1732_
	mov _primary, g_
	mov W, _primary
	jz _1733_
	mov _primary, g_
	mov W, _primary
	jz _1734_
	mov _primary, g_
	mov W, _primary
	jz _1735_
	mov _primary, g_
	mov W, _primary
	jz _1736_
	mov _primary, g_
	mov W, _primary
	jz _1737_
	mov _primary, g_
	mov W, _primary
	jz _1738_
	mov _primary, g_
	mov W, _primary
	jz _1739_
	mov _primary, g_
	mov W, _primary
	jz _1740_
	mov _primary, g_
	mov W, _primary
	jz _1741_
	mov _primary, g_
	mov W, _primary
	jz _1742_
	mov _primary, g_
	mov W, _primary
	jz _1743_
	mov _primary, g_
	mov W, _primary
	jz _1744_
	mov _primary, g_
	mov W, _primary
	jz _1745_
	mov _primary, g_
	mov W, _primary
	jz _1746_
	mov _primary, g_
	mov W, _primary
	jz _1747_
	mov _primary, g_
	mov W, _primary
	jz _1748_
	mov _primary, g_
	mov W, _primary
	jz _1749_
	mov _primary, g_
	mov W, _primary
	jz _1750_
	mov _primary, g_
	mov W, _primary
	jz _1751_
	mov _primary, g_
	mov W, _primary
	jz _1752_
	mov _primary, g_
	mov W, _primary
	jz _1753_
	mov _primary, g_
	mov W, _primary
	jz _1754_
	mov _primary, g_
	mov W, _primary
	jz _1755_
	mov _primary, g_
	mov W, _primary
	jz _1756_
	mov _primary, g_
	mov W, _primary
	jz _1757_
	mov _primary, g_
	mov W, _primary
	jz _1758_
	mov _primary, g_
	mov W, _primary
	jz _1759_
	mov _primary, g_
	mov W, _primary
	jz _1760_
	mov _primary, g_
	mov W, _primary
	jz _1761_
	mov _primary, g_
	mov W, _primary
	jz _1762_
	mov _primary, g_
	mov W, _primary
	jz _1763_
	mov _primary, g_
	mov W, _primary
	jz _1764_
	mov _primary, g_
	mov W, _primary
	jz _1765_
	mov _primary, g_
	mov W, _primary
	jz _1766_
	mov _primary, g_
	mov W, _primary
	jz _1767_
	mov _primary, g_
	mov W, _primary
	jz _1768_
	mov _primary, g_
	mov W, _primary
	jz _1769_
	mov _primary, g_
	mov W, _primary
	jz _1770_
	mov _primary, g_
	mov W, _primary
	jz _1771_
	mov _primary, g_
	mov W, _primary
	jz _1772_
	mov _primary, g_
	mov W, _primary
	jz _1773_
	mov _primary, g_
	mov W, _primary
	jz _1774_
	mov _primary, g_
	mov W, _primary
	jz _1775_
	mov _primary, g_
	mov W, _primary
	jz _1776_
	mov _primary, g_
	mov W, _primary
	jz _1777_
	mov _primary, g_
	mov W, _primary
	jz _1778_
	mov _primary, g_
	mov W, _primary
	jz _1779_
	mov _primary, g_
	mov W, _primary
	jz _1780_
	mov _primary, g_
	mov W, _primary
	jz _1781_
	mov _primary, g_
	mov W, _primary
	jz _1782_
	mov _primary, g_
	mov W, _primary
	jz _1783_
	mov _primary, g_
	mov W, _primary
	jz _1784_
	mov _primary, g_
	mov W, _primary
	jz _1785_
	mov _primary, g_
	mov W, _primary
	jz _1786_
	mov _primary, g_
	mov W, _primary
	jz _1787_
	mov _primary, g_
	mov W, _primary
	jz _1788_
	mov _primary, g_
	mov W, _primary
	jz _1789_
	mov _primary, g_
	mov W, _primary
	jz _1790_
	mov _primary, g_
	mov W, _primary
	jz _1791_
	mov _primary, g_
	mov W, _primary
	jz _1792_
	mov _primary, g_
	mov W, _primary
	jz _1793_
	mov _primary, g_
	mov W, _primary
	jz _1794_
	mov _primary, g_
	mov W, _primary
	jz _1795_
	mov _primary, g_
	mov W, _primary
	jz _1796_
	mov _primary, g_
	mov W, _primary
	jz _1797_
	mov _primary, g_
	mov W, _primary
	jz _1798_
	mov _primary, g_
	mov W, _primary
	jz _1799_
	mov _primary, g_
	mov W, _primary
	jz _1800_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _1801_
_1801_
_1800_
_1799_
_1798_
_1797_
_1796_
_1795_
_1794_
_1793_
_1792_
_1791_
_1790_
_1789_
_1788_
_1787_
_1786_
_1785_
_1784_
_1783_
_1782_
_1781_
_1780_
_1779_
_1778_
_1777_
_1776_
_1775_
_1774_
_1773_
_1772_
_1771_
_1770_
_1769_
_1768_
_1767_
_1766_
_1765_
_1764_
_1763_
_1762_
_1761_
_1760_
_1759_
_1758_
_1757_
_1756_
_1755_
_1754_
_1753_
_1752_
_1751_
_1750_
_1749_
_1748_
_1747_
_1746_
_1745_
_1744_
_1743_
_1742_
_1741_
_1740_
_1739_
_1738_
_1737_
_1736_
_1735_
_1734_
_1733_
_1732_
_1731_
_1730_
_1729_
_1728_
_1727_
_1726_
_1725_
_1724_
_1723_
_1722_
_1721_
_1720_
_1719_
_1718_
_1717_
_1716_
_1715_
_1714_
_1713_
_1712_
_1711_
_1710_
_1709_
_1708_
_1707_
_1706_
_1705_
_1704_
_1703_
_1702_
_1701_
_1700_
_1699_
_1698_
_1697_
_1696_
_1695_
_1694_
_1693_
_1692_
_1691_
_1690_
_1689_
_1688_
_1687_
_1686_
_1685_
_1684_
_1683_
_1682_
_1681_
_1680_
_1679_
_1678_
_1677_
_1676_
_1675_
_1674_
_1673_
_1672_
_1671_
_1670_
_1669_
_1668_
_1667_
_1666_
_1665_
_1664_
_1663_
_1662_
_1661_
_1660_
_1659_
_1658_
_1657_
_1656_
_1655_
_1654_
_1653_
_1652_
_1651_
_1650_
_1649_
_1648_
_1647_
_1646_
_1645_
_1644_
_1643_
_1642_
_1641_
_1640_
_1639_
_1638_
_1637_
_1636_
_1635_
_1634_
_1633_
_1632_
_1631_
_1630_
_1629_
_1628_
_1627_
_1626_
_1625_
_1624_
_1623_
_1622_
_1621_
_1620_
_1619_
_1618_
_1617_
_1616_
_1615_
_1614_
_1613_
_1612_
_1611_
_1610_
_1609_
_1608_
_1607_
_1606_
_1605_
_1604_
_1603_
_1602_
	mov _primary, g_
	mov W, _primary
	jz _1802_
	mov _primary, g_
	mov W, _primary
	jz _1803_
	mov _primary, g_
	mov W, _primary
	jz _1804_
	mov _primary, g_
	mov W, _primary
	jz _1805_
	mov _primary, g_
	mov W, _primary
	jz _1806_
	mov _primary, g_
	mov W, _primary
	jz _1807_
	mov _primary, g_
	mov W, _primary
	jz _1808_
	mov _primary, g_
	mov W, _primary
	jz _1809_
	mov _primary, g_
	mov W, _primary
	jz _1810_
	mov _primary, g_
	mov W, _primary
	jz _1811_
	mov _primary, g_
	mov W, _primary
	jz _1812_
	mov _primary, g_
	mov W, _primary
	jz _1813_
	mov _primary, g_
	mov W, _primary
	jz _1814_
	mov _primary, g_
	mov W, _primary
	jz _1815_
	mov _primary, g_
	mov W, _primary
	jz _1816_
	mov _primary, g_
	mov W, _primary
	jz _1817_
	mov _primary, g_
	mov W, _primary
	jz _1818_
	mov _primary, g_
	mov W, _primary
	jz _1819_
	mov _primary, g_
	mov W, _primary
	jz _1820_
	mov _primary, g_
	mov W, _primary
	jz _1821_
	mov _primary, g_
	mov W, _primary
	jz _1822_
	mov _primary, g_
	mov W, _primary
	jz _1823_
	mov _primary, g_
	mov W, _primary
	jz _1824_
	mov _primary, g_
	mov W, _primary
	jz _1825_
	mov _primary, g_
	mov W, _primary
	jz _1826_
	mov _primary, g_
	mov W, _primary
	jz _1827_
	mov _primary, g_
	mov W, _primary
	jz _1828_
	mov _primary, g_
	mov W, _primary
	jz _1829_
	mov _primary, g_
	mov W, _primary
	jz _1830_
	mov _primary, g_
	mov W, _primary
	jz _1831_
	mov _primary, g_
	mov W, _primary
	jz _1832_
	mov _primary, g_
	mov W, _primary
	jz _1833_
	mov _primary, g_
	mov W, _primary
	jz _1834_
	mov _primary, g_
	mov W, _primary
	jz _1835_
	mov _primary, g_
	mov W, _primary
	jz _1836_
	mov _primary, g_
	mov W, _primary
	jz _1837_
	mov _primary, g_
	mov W, _primary
	jz _1838_
	mov _primary, g_
	mov W, _primary
	jz _1839_
	mov _primary, g_
	mov W, _primary
	jz _1840_
	mov _primary, g_
	mov W, _primary
	jz _1841_
	mov _primary, g_
	mov W, _primary
	jz _1842_
	mov _primary, g_
	mov W, _primary
	jz _1843_
	mov _primary, g_
	mov W, _primary
	jz _1844_
	mov _primary, g_
	mov W, _primary
	jz _1845_
	mov _primary, g_
	mov W, _primary
	jz _1846_
	mov _primary, g_
	mov W, _primary
	jz _1847_
	mov _primary, g_
	mov W, _primary
	jz _1848_
	mov _primary, g_
	mov W, _primary
	jz _1849_
	mov _primary, g_
	mov W, _primary
	jz _1850_
	mov _primary, g_
	mov W, _primary
	jz _1851_
	mov _primary, g_
	mov W, _primary
	jz _1852_
	mov _primary, g_
	mov W, _primary
	jz _1853_
	mov _primary, g_
	mov W, _primary
	jz _1854_
	mov _primary, g_
	mov W, _primary
	jz _1855_
	mov _primary, g_
	mov W, _primary
	jz _1856_
	mov _primary, g_
	mov W, _primary
	jz _1857_
	mov _primary, g_
	mov W, _primary
	jz _1858_
	mov _primary, g_
	mov W, _primary
	jz _1859_
	mov _primary, g_
	mov W, _primary
	jz _1860_
	mov _primary, g_
	mov W, _primary
	jz _1861_
	mov _primary, g_
	mov W, _primary
	jz _1862_
	mov _primary, g_
	mov W, _primary
	jz _1863_
	mov _primary, g_
	mov W, _primary
	jz _1864_
	mov _primary, g_
	mov W, _primary
	jz _1865_
	mov _primary, g_
	mov W, _primary
	jz _1866_
	mov _primary, g_
	mov W, _primary
	jz _1867_
	mov _primary, g_
	mov W, _primary
	jz _1868_
	mov _primary, g_
	mov W, _primary
	jz _1869_
	mov _primary, g_
	mov W, _primary
	jz _1870_
	mov _primary, g_
	mov W, _primary
	jz _1871_
	mov _primary, g_
	mov W, _primary
	jz _1872_
	mov _primary, g_
	mov W, _primary
	jz _1873_
	mov _primary, g_
	mov W, _primary
	jz _1874_
	mov _primary, g_
	mov W, _primary
	jz _1875_
	mov _primary, g_
	mov W, _primary
	jz _1876_
	mov _primary, g_
	mov W, _primary
	jz _1877_
	mov _primary, g_
	mov W, _primary
	jz _1878_
	mov _primary, g_
	mov W, _primary
	jz _1879_
	mov _primary, g_
	mov W, _primary
	jz _1880_
	mov _primary, g_
	mov W, _primary
	jz _1881_
	mov _primary, g_
	mov W, _primary
	jz _1882_
	mov _primary, g_
	mov W, _primary
	jz _1883_
	mov _primary, g_
	mov W, _primary
	jz _1884_
	mov _primary, g_
	mov W, _primary
	jz _1885_
	mov _primary, g_
	mov W, _primary
	jz _1886_
	mov _primary, g_
	mov W, _primary
	jz _1887_
	mov _primary, g_
	mov W, _primary
	jz _1888_
	mov _primary, g_
	mov W, _primary
	jz _1889_
	mov _primary, g_
	mov W, _primary
	jz _1890_
	mov _primary, g_
	mov W, _primary
	jz _1891_
	mov _primary, g_
	mov W, _primary
	jz _1892_
	mov _primary, g_
	mov W, _primary
	jz _1893_
	mov _primary, g_
	mov W, _primary
	jz _1894_
	mov _primary, g_
	mov W, _primary
	jz _1895_
	mov _primary, g_
	mov W, _primary
	jz _1896_
	mov _primary, g_
	mov W, _primary
	jz _1897_
	mov _primary, g_
	mov W, _primary
	jz _1898_
	mov _primary, g_
	mov W, _primary
	jz _1899_
	mov _primary, g_
	mov W, _primary
	jz _1900_
	mov _primary, g_
	mov W, _primary
	jz _1901_
	mov _primary, g_
	mov W, _primary
	jz _1902_
	mov _primary, g_
	mov W, _primary
	jz _1903_
	mov _primary, g_
	mov W, _primary
	jz _1904_
	mov _primary, g_
	mov W, _primary
	jz _1905_
	mov _primary, g_
	mov W, _primary
	jz _1906_
	mov _primary, g_
	mov W, _primary
	jz _1907_
	mov _primary, g_
	mov W, _primary
	jz _1908_
	mov _primary, g_
	mov W, _primary
	jz _1909_
	mov _primary, g_
	mov W, _primary
	jz _1910_
	mov _primary, g_
	mov W, _primary
	jz _1911_
	mov _primary, g_
	mov W, _primary
	jz _1912_
	mov _primary, g_
	mov W, _primary
	jz _1913_
	mov _primary, g_
	mov W, _primary
	jz _1914_
	mov _primary, g_
	mov W, _primary
	jz _1915_
	mov _primary, g_
	mov W, _primary
	jz _1916_
	mov _primary, g_
	mov W, _primary
	jz _1917_
	mov _primary, g_
	mov W, _primary
	jz _1918_
	mov _primary, g_
	mov W, _primary
	jz _1919_
	mov _primary, g_
	mov W, _primary
	jz _1920_
	mov _primary, g_
	mov W, _primary
	jz _1921_
	mov _primary, g_
	mov W, _primary
	jz _1922_
	mov _primary, g_
	mov W, _primary
	jz _1923_
	mov _primary, g_
	mov W, _primary
	jz _1924_
	mov _primary, g_
	mov W, _primary
	jz _1925_
	mov _primary, g_
	mov W, _primary
	jz _1926_
	mov _primary, g_
	mov W, _primary
	jz _1927_
	mov _primary, g_
	mov W, _primary
	jz _1928_
	mov _primary, g_
	mov W, _primary
	jz _1929_
	mov _primary, g_
	mov W, _primary
	jz _1930_
	mov _primary, g_
	mov W, _primary
	jz _1931_
	mov _primary, g_
	mov W, _primary
	jz _1932_
	mov _primary, g_
	mov W, _primary
	jz _1933_
	mov _primary, g_
	mov W, _primary
	jz _1934_
	mov _primary, g_
	mov W, _primary
	jz _1935_
	mov _primary, g_
	mov W, _primary
	jz _1936_
	mov _primary, g_
	mov W, _primary
	jz _1937_
	mov _primary, g_
	mov W, _primary
	jz _1938_
	mov _primary, g_
	mov W, _primary
	jz _1939_
	mov _primary, g_
	mov W, _primary
	jz _1940_
	mov _primary, g_
	mov W, _primary
	jz _1941_
	mov _primary, g_
	mov W, _primary
	jz _1942_
	mov _primary, g_
	mov W, _primary
	jz _1943_
	mov _primary, g_
	mov W, _primary
	jz _1944_
	mov _primary, g_
	mov W, _primary
	jz _1945_
	mov _primary, g_
	mov W, _primary
	jz _1946_
	mov _primary, g_
	mov W, _primary
	jz _1947_
	mov _primary, g_
	mov W, _primary
	jz _1948_
	mov _primary, g_
	mov W, _primary
	jz _1949_
	mov _primary, g_
	mov W, _primary
	jz _1950_
	mov _primary, g_
	mov W, _primary
	jz _1951_
	mov _primary, g_
	mov W, _primary
	jz _1952_
	mov _primary, g_
	mov W, _primary
	jz _1953_
	mov _primary, g_
	mov W, _primary
	jz _1954_
	mov _primary, g_
	mov W, _primary
	jz _1955_
	mov _primary, g_
	mov W, _primary
	jz _1956_
	mov _primary, g_
	mov W, _primary
	jz _1957_
	mov _primary, g_
	mov W, _primary
	jz _1958_
	mov _primary, g_
	mov W, _primary
	jz _1959_
	mov _primary, g_
	mov W, _primary
	jz _1960_
	mov _primary, g_
	mov W, _primary
	jz _1961_
	mov _primary, g_
	mov W, _primary
	jz _1962_
	mov _primary, g_
	mov W, _primary
	jz _1963_
	mov _primary, g_
	mov W, _primary
	jz _1964_
	mov _primary, g_
	mov W, _primary
	jz _1965_
	mov _primary, g_
	mov W, _primary
	jz _1966_
	mov _primary, g_
	mov W, _primary
	jz _1967_
	mov _primary, g_
	mov W, _primary
	jz _1968_
	mov _primary, g_
	mov W, _primary
	jz _1969_
	mov _primary, g_
	mov W, _primary
	jz _1970_
	mov _primary, g_
	mov W, _primary
	jz _1971_
	mov _primary, g_
	mov W, _primary
	jz _1972_
	mov _primary, g_
	mov W, _primary
	jz _1973_
	mov _primary, g_
	mov W, _primary
	jz _1974_
	mov _primary, g_
	mov W, _primary
	jz _1975_
	mov _primary, g_
	mov W, _primary
	jz _1976_
	mov _primary, g_
	mov W, _primary
	jz _1977_
	mov _primary, g_
	mov W, _primary
	jz _1978_
	mov _primary, g_
	mov W, _primary
	jz _1979_
	mov _primary, g_
	mov W, _primary
	jz _1980_
	mov _primary, g_
	mov W, _primary
	jz _1981_
	mov _primary, g_
	mov W, _primary
	jz _1982_
	mov _primary, g_
	mov W, _primary
	jz _1983_
	mov _primary, g_
	mov W, _primary
	jz _1984_
	mov _primary, g_
	mov W, _primary
	jz _1985_
	mov _primary, g_
	mov W, _primary
	jz _1986_
	mov _primary, g_
	mov W, _primary
	jz _1987_
	mov _primary, g_
	mov W, _primary
	jz _1988_
	mov _primary, g_
	mov W, _primary
	jz _1989_
	mov _primary, g_
	mov W, _primary
	jz _1990_
	mov _primary, g_
	mov W, _primary
	jz _1991_
	mov _primary, g_
	mov W, _primary
	jz _1992_
	mov _primary, g_
	mov W, _primary
	jz _1993_
	mov _primary, g_
	mov W, _primary
	jz _1994_
	mov _primary, g_
	mov W, _primary
	jz _1995_
	mov _primary, g_
	mov W, _primary
	jz _1996_
	mov _primary, g_
	mov W, _primary
	jz _1997_
	mov _primary, g_
	mov W, _primary
	jz _1998_
	mov _primary, g_
	mov W, _primary
	jz _1999_
	mov _primary, g_
	mov W, _primary
	jz _2000_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _2001_
_2001_
_2000_
_1999_
_1998_
_1997_
_1996_
_1995_
_1994_
_1993_
_1992_
_1991_
_1990_
_1989_
_1988_
_1987_
_1986_
_1985_
_1984_
_1983_
_1982_
_1981_
_1980_
_1979_
_1978_
_1977_
_1976_
_1975_
_1974_
_1973_
_1972_
_1971_
_1970_
_1969_
_1968_
_1967_
_1966_
_1965_
_1964_
_1963_
_1962_
_1961_
_1960_
_1959_
_1958_
_1957_
_1956_
_1955_
_1954_
_1953_
_1952_
_1951_
_1950_
_1949_
_1948_
_1947_
_1946_
_1945_
_1944_
_1943_
_1942_
_1941_
_1940_
_1939_
_1938_
_1937_
_1936_
_1935_
_1934_
_1933_
_1932_
_1931_
_1930_
_1929_
_1928_
_1927_
_1926_
_1925_
_1924_
_1923_
_1922_
_1921_
_1920_
_1919_
_1918_
_1917_
_1916_
_1915_
_1914_
_1913_
_1912_
_1911_
_1910_
_1909_
_1908_
_1907_
_1906_
_1905_
_1904_
_1903_
_1902_
_1901_
_1900_
_1899_
_1898_
_1897_
_1896_
_1895_
_1894_
_1893_
_1892_
_1891_
_1890_
_1889_
_1888_
_1887_
_1886_
_1885_
_1884_
_1883_
_1882_
_1881_
_1880_
_1879_
_1878_
_1877_
_1876_
_1875_
_1874_
_1873_
_1872_
_1871_
_1870_
_1869_
_1868_
_1867_
_1866_
_1865_
_1864_
_1863_
_1862_
_1861_
_1860_
_1859_
_1858_
_1857_
_1856_
_1855_
_1854_
_1853_
_1852_
_1851_
_1850_
_1849_
_1848_
_1847_
_1846_
_1845_
_1844_
_1843_
_1842_
_1841_
_1840_
_1839_
_1838_
_1837_
_1836_
_1835_
_1834_
_1833_
_1832_
_1831_
_1830_
_1829_
_1828_
_1827_
_1826_
_1825_
_1824_
_1823_
_1822_
_1821_
_1820_
_1819_
_1818_
_1817_
_1816_
_1815_
_1814_
_1813_
_1812_
_1811_
_1810_
_1809_
_1808_
_1807_
_1806_
_1805_
_1804_
_1803_
_1802_
	mov _primary, g_
	mov W, _primary
	jz _2002_
	mov _primary, g_
	mov W, _primary
	jz _2003_
	mov _primary, g_
	mov W, _primary
	jz _2004_
	mov _primary, g_
	mov W, _primary
	jz _2005_
	mov _primary, g_
	mov W, _primary
	jz _2006_
	mov _primary, g_
	mov W, _primary
	jz _2007_
	mov _primary, g_
	mov W, _primary
	jz _2008_
	mov _primary, g_
	mov W, _primary
	jz _2009_
	mov _primary, g_
	mov W, _primary
	jz _2010_
	mov _primary, g_
	mov W, _primary
	jz _2011_
	mov _primary, g_
	mov W, _primary
	jz _2012_
	mov _primary, g_
	mov W, _primary
	jz _2013_
	mov _primary, g_
	mov W, _primary
	jz _2014_
	mov _primary, g_
	mov W, _primary
	jz _2015_
	mov _primary, g_
	mov W, _primary
	jz _2016_
	mov _primary, g_
	mov W, _primary
	jz _2017_
	mov _primary, g_
	mov W, _primary
	jz _2018_
	mov _primary, g_
	mov W, _primary
	jz _2019_
	mov _primary, g_
	mov W, _primary
	jz _2020_
	mov _primary, g_
	mov W, _primary
	jz _2021_
	mov _primary, g_
	mov W, _primary
	jz _2022_
	mov _primary, g_
	mov W, _primary
	jz _2023_
	mov _primary, g_
	mov W, _primary
	jz _2024_
	mov _primary, g_
	mov W, _primary
	jz _2025_
	mov _primary, g_
	mov W, _primary
	jz _2026_
	mov _primary, g_
	mov W, _primary
	jz _2027_
	mov _primary, g_
	mov W, _primary
	jz _2028_
	mov _primary, g_
	mov W, _primary
	jz _2029_
	mov _primary, g_
	mov W, _primary
	jz _2030_
	mov _primary, g_
	mov W, _primary
	jz _2031_
	mov _primary, g_
	mov W, _primary
	jz _2032_
	mov _primary, g_
	mov W, _primary
	jz _2033_
	mov _primary, g_
	mov W, _primary
	jz _2034_
	mov _primary, g_
	mov W, _primary
	jz _2035_
	mov _primary, g_
	mov W, _primary
	jz _2036_
	mov _primary, g_
	mov W, _primary
	jz _2037_
	mov _primary, g_
	mov W, _primary
	jz _2038_
	mov _primary, g_
	mov W, _primary
	jz _2039_
	mov _primary, g_
	mov W, _primary
	jz _2040_
	mov _primary, g_
	mov W, _primary
	jz _2041_
	mov _primary, g_
	mov W, _primary
	jz _2042_
	mov _primary, g_
	mov W, _primary
	jz _2043_
	mov _primary, g_
	mov W, _primary
	jz _2044_
	mov _primary, g_
	mov W, _primary
	jz _2045_
	mov _primary, g_
	mov W, _primary
	jz _2046_
	mov _primary, g_
	mov W, _primary
	jz _2047_
	mov _primary, g_
	mov W, _primary
	jz _2048_
	mov _primary, g_
	mov W, _primary
	jz _2049_
	mov _primary, g_
	mov W, _primary
	jz _2050_
	mov _primary, g_
	mov W, _primary
	jz _2051_
	mov _primary, g_
	mov W, _primary
	jz _2052_
	mov _primary, g_
	mov W, _primary
	jz _2053_
	mov _primary, g_
	mov W, _primary
	jz _2054_
	mov _primary, g_
	mov W, _primary
	jz _2055_
	mov _primary, g_
	mov W, _primary
	jz _2056_
	mov _primary, g_
	mov W, _primary
	jz _2057_
	mov _primary, g_
	mov W, _primary
	jz _2058_
	mov _primary, g_
	mov W, _primary
	jz _2059_
	mov _primary, g_
	mov W, _primary
	jz _2060_
	mov _primary, g_
	mov W, _primary
	jz _2061_
	mov _primary, g_
	mov W, _primary
	jz _2062_
	mov _primary, g_
	mov W, _primary
	jz _2063_
	mov _primary, g_
	mov W, _primary
	jz _2064_
	mov _primary, g_
	mov W, _primary
	jz _2065_
	mov _primary, g_
	mov W, _primary
	jz _2066_
	mov _primary, g_
	mov W, _primary
	jz _2067_
	mov _primary, g_
	mov W, _primary
	jz _2068_
	mov _primary, g_
	mov W, _primary
	jz _2069_
	mov _primary, g_
	mov W, _primary
	jz _2070_
	mov _primary, g_
	mov W, _primary
	jz _2071_
	mov _primary, g_
	mov W, _primary
	jz _2072_
	mov _primary, g_
	mov W, _primary
	jz _2073_
	mov _primary, g_
	mov W, _primary
	jz _2074_
	mov _primary, g_
	mov W, _primary
	jz _2075_
	mov _primary, g_
	mov W, _primary
	jz _2076_
	mov _primary, g_
	mov W, _primary
	jz _2077_
	mov _primary, g_
	mov W, _primary
	jz _2078_
	mov _primary, g_
	mov W, _primary
	jz _2079_
	mov _primary, g_
	mov W, _primary
	jz _2080_
	mov _primary, g_
	mov W, _primary
	jz _2081_
	mov _primary, g_
	mov W, _primary
	jz _2082_
	mov _primary, g_
	mov W, _primary
	jz _2083_
	mov _primary, g_
	mov W, _primary
	jz _2084_
	mov _primary, g_
	mov W, _primary
	jz _2085_
	mov _primary, g_
	mov W, _primary
	jz _2086_
	mov _primary, g_
	mov W, _primary
	jz _2087_
	mov _primary, g_
	mov W, _primary
	jz _2088_
	mov _primary, g_
	mov W, _primary
	jz _2089_
	mov _primary, g_
	mov W, _primary
	jz _2090_
	mov _primary, g_
	mov W, _primary
	jz _2091_
	mov _primary, g_
	mov W, _primary
	jz _2092_
	mov _primary, g_
	mov W, _primary
	jz _2093_
	mov _primary, g_
	mov W, _primary
	jz _2094_
	mov _primary, g_
	mov W, _primary
	jz _2095_
	mov _primary, g_
	mov W, _primary
	jz _2096_
	mov _primary, g_
	mov W, _primary
	jz _2097_
	mov _primary, g_
	mov W, _primary
	jz _2098_
	mov _primary, g_
	mov W, _primary
	jz _2099_
	mov _primary, g_
	mov W, _primary
	jz _2100_
	mov _primary, g_
	mov W, _primary
	jz _2101_
	mov _primary, g_
	mov W, _primary
	jz _2102_
	mov _primary, g_
	mov W, _primary
	jz _2103_
	mov _primary, g_
	mov W, _primary
	jz _2104_
	mov _primary, g_
	mov W, _primary
	jz _2105_
	mov _primary, g_
	mov W, _primary
	jz _2106_
	mov _primary, g_
	mov W, _primary
	jz _2107_
	mov _primary, g_
	mov W, _primary
	jz _2108_
	mov _primary, g_
	mov W, _primary
	jz _2109_
	mov _primary, g_
	mov W, _primary
	jz _2110_
	mov _primary, g_
	mov W, _primary
	jz _2111_
	mov _primary, g_
	mov W, _primary
	jz _2112_
	mov _primary, g_
	mov W, _primary
	jz _2113_
	mov _primary, g_
	mov W, _primary
	jz _2114_
	mov _primary, g_
	mov W, _primary
	jz _2115_
	mov _primary, g_
	mov W, _primary
	jz _2116_
	mov _primary, g_
	mov W, _primary
	jz _2117_
	mov _primary, g_
	mov W, _primary
	jz _2118_
	mov _primary, g_
	mov W, _primary
	jz _2119_
	mov _primary, g_
	mov W, _primary
	jz _2120_
	mov _primary, g_
	mov W, _primary
	jz _2121_
	mov _primary, g_
	mov W, _primary
	jz _2122_
	mov _primary, g_
	mov W, _primary
	jz _2123_
	mov _primary, g_
	mov W, _primary
	jz _2124_
	mov _primary, g_
	mov W, _primary
	jz _2125_
	mov _primary, g_
	mov W, _primary
	jz _2126_
	mov _primary, g_
	mov W, _primary
	jz _2127_
	mov _primary, g_
	mov W, _primary
	jz _2128_
	mov _primary, g_
	mov W, _primary
	jz _2129_
	mov _primary, g_
	mov W, _primary
	jz _2130_
	mov _primary, g_
	mov W, _primary
	jz _2131_
	mov _primary, g_
	mov W, _primary
	jz _2132_
	mov _primary, g_
	mov W, _primary
	jz _2133_
	mov _primary, g_
	mov W, _primary
	jz _2134_
	mov _primary, g_
	mov W, _primary
	jz _2135_
	mov _primary, g_
	mov W, _primary
	jz _2136_
	mov _primary, g_
	mov W, _primary
	jz _2137_
	mov _primary, g_
	mov W, _primary
	jz _2138_
	mov _primary, g_
	mov W, _primary
	jz _2139_
	mov _primary, g_
	mov W, _primary
	jz _2140_
	mov _primary, g_
	mov W, _primary
	jz _2141_
	mov _primary, g_
	mov W, _primary
	jz _2142_
	mov _primary, g_
	mov W, _primary
	jz _2143_
	mov _primary, g_
	mov W, _primary
	jz _2144_
	mov _primary, g_
	mov W, _primary
	jz _2145_
	mov _primary, g_
	mov W, _primary
	jz _2146_
	mov _primary, g_
	mov W, _primary
	jz _2147_
	mov _primary, g_
	mov W, _primary
	jz _2148_
	mov _primary, g_
	mov W, _primary
	jz _2149_
	mov _primary, g_
	mov W, _primary
	jz _2150_
	mov _primary, g_
	mov W, _primary
	jz _2151_
	mov _primary, g_
	mov W, _primary
	jz _2152_
	mov _primary, g_
	mov W, _primary
	jz _2153_
	mov _primary, g_
	mov W, _primary
	jz _2154_
	mov _primary, g_
	mov W, _primary
	jz _2155_
	mov _primary, g_
	mov W, _primary
	jz _2156_
	mov _primary, g_
	mov W, _primary
	jz _2157_
	mov _primary, g_
	mov W, _primary
	jz _2158_
	mov _primary, g_
	mov W, _primary
	jz _2159_
	mov _primary, g_
	mov W, _primary
	jz _2160_
	mov _primary, g_
	mov W, _primary
	jz _2161_
	mov _primary, g_
	mov W, _primary
	jz _2162_
	mov _primary, g_
	mov W, _primary
	jz _2163_
	mov _primary, g_
	mov W, _primary
	jz _2164_
	mov _primary, g_
	mov W, _primary
	jz _2165_
	mov _primary, g_
	mov W, _primary
	jz _2166_
	mov _primary, g_
	mov W, _primary
	jz _2167_
	mov _primary, g_
	mov W, _primary
	jz _2168_
	mov _primary, g_
	mov W, _primary
	jz _2169_
	mov _primary, g_
	mov W, _primary
	jz _2170_
	mov _primary, g_
	mov W, _primary
	jz _2171_
	mov _primary, g_
	mov W, _primary
	jz _2172_
	mov _primary, g_
	mov W, _primary
	jz _2173_
	mov _primary, g_
	mov W, _primary
	jz _2174_
	mov _primary, g_
	mov W, _primary
	jz _2175_
	mov _primary, g_
	mov W, _primary
	jz _2176_
	mov _primary, g_
	mov W, _primary
	jz _2177_
	mov _primary, g_
	mov W, _primary
	jz _2178_
	mov _primary, g_
	mov W, _primary
	jz _2179_
	mov _primary, g_
	mov W, _primary
	jz _2180_
	mov _primary, g_
	mov W, _primary
	jz _2181_
	mov _primary, g_
	mov W, _primary
	jz _2182_
	mov _primary, g_
	mov W, _primary
	jz _2183_
	mov _primary, g_
	mov W, _primary
	jz _2184_
	mov _primary, g_
	mov W, _primary
	jz _2185_
	mov _primary, g_
	mov W, _primary
	jz _2186_
	mov _primary, g_
	mov W, _primary
	jz _2187_
	mov _primary, g_
	mov W, _primary
	jz _2188_
	mov _primary, g_
	mov W, _primary
	jz _2189_
	mov _primary, g_
	mov W, _primary
	jz _2190_
	mov _primary, g_
	mov W, _primary
	jz _2191_
	mov _primary, g_
	mov W, _primary
	jz _2192_
	mov _primary, g_
	mov W, _primary
	jz _2193_
	mov _primary, g_
	mov W, _primary
	jz _2194_
	mov _primary, g_
	mov W, _primary
	jz _2195_
	mov _primary, g_
	mov W, _primary
	jz _2196_
	mov _primary, g_
	mov W, _primary
	jz _2197_
	mov _primary, g_
	mov W, _primary
	jz _2198_
	mov _primary, g_
	mov W, _primary
	jz _2199_
	mov _primary, g_
	mov W, _primary
	jz _2200_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _2201_
_2201_
_2200_
_2199_
_2198_
_2197_
_2196_
_2195_
_2194_
_2193_
_2192_
_2191_
_2190_
_2189_
_2188_
_2187_
_2186_
_2185_
_2184_
_2183_
_2182_
_2181_
_2180_
_2179_
_2178_
_2177_
_2176_
_2175_
_2174_
_2173_
_2172_
_2171_
_2170_
_2169_
_2168_
_2167_
_2166_
_2165_
_2164_
_2163_
_2162_
_2161_
_2160_
_2159_
_2158_
_2157_
_2156_
_2155_
_2154_
_2153_
_2152_
_2151_
_2150_
_2149_
_2148_
_2147_
_2146_
_2145_
_2144_
_2143_
_2142_
_2141_
_2140_
_2139_
_2138_
_2137_
_2136_
_2135_
_2134_
_2133_
_2132_
_2131_
_2130_
_2129_
_2128_
_2127_
_2126_
_2125_
_2124_
_2123_
_2122_
_2121_
_2120_
_2119_
_2118_
_2117_
_2116_
_2115_
_2114_
_2113_
_2112_
_2111_
_2110_
_2109_
_2108_
_2107_
_2106_
_2105_
_2104_
_2103_
_2102_
_2101_
_2100_
_2099_
_2098_
_2097_
_2096_
_2095_
_2094_
_2093_
_2092_
_2091_
_2090_
_2089_
_2088_
_2087_
_2086_
_2085_
_2084_
_2083_
_2082_
_2081_
_2080_
_2079_
_2078_
_2077_
_2076_
_2075_
_2074_
_2073_
_2072_
_2071_
_2070_
_2069_
_2068_
_2067_
_2066_
_2065_
_2064_
_2063_
_2062_
_2061_
_2060_
_2059_
_2058_
_2057_
_2056_
_2055_
_2054_
_2053_
_2052_
_2051_
_2050_
_2049_
_2048_
_2047_
_2046_
_2045_
_2044_
_2043_
_2042_
_2041_
_2040_
_2039_
_2038_
_2037_
_2036_
_2035_
_2034_
_2033_
_2032_
_2031_
_2030_
_2029_
_2028_
_2027_
_2026_
_2025_
_2024_
_2023_
_2022_
_2021_
_2020_
_2019_
_2018_
_2017_
_2016_
_2015_
_2014_
_2013_
_2012_
_2011_
_2010_
_2009_
_2008_
_2007_
_2006_
_2005_
_2004_
_2003_
_2002_
	mov _primary, g_
	mov W, _primary
	jz _2202_
	mov _primary, g_
	mov W, _primary
	jz _2203_
	mov _primary, g_
	mov W, _primary
	jz _2204_
	mov _primary, g_
	mov W, _primary
	jz _2205_
	mov _primary, g_
	mov W, _primary
	jz _2206_
	mov _primary, g_
	mov W, _primary
	jz _2207_
	mov _primary, g_
	mov W, _primary
	jz _2208_
	mov _primary, g_
	mov W, _primary
	jz _2209_
	mov _primary, g_
	mov W, _primary
	jz _2210_
	mov _primary, g_
	mov W, _primary
	jz _2211_
	mov _primary, g_
	mov W, _primary
	jz _2212_
	mov _primary, g_
	mov W, _primary
	jz _2213_
	mov _primary, g_
	mov W, _primary
	jz _2214_
	mov _primary, g_
	mov W, _primary
	jz _2215_
	mov _primary, g_
	mov W, _primary
	jz _2216_
	mov _primary, g_
	mov W, _primary
	jz _2217_
	mov _primary, g_
	mov W, _primary
	jz _2218_
	mov _primary, g_
	mov W, _primary
	jz _2219_
	mov _primary, g_
	mov W, _primary
	jz _2220_
	mov _primary, g_
	mov W, _primary
	jz _2221_
	mov _primary, g_
	mov W, _primary
	jz _2222_
	mov _primary, g_
	mov W, _primary
	jz _2223_
	mov _primary, g_
	mov W, _primary
	jz _2224_
	mov _primary, g_
	mov W, _primary
	jz _2225_
	mov _primary, g_
	mov W, _primary
	jz _2226_
	mov _primary, g_
	mov W, _primary
	jz _2227_
	mov _primary, g_
	mov W, _primary
	jz _2228_
	mov _primary, g_
	mov W, _primary
	jz _2229_
	mov _primary, g_
	mov W, _primary
	jz _2230_
	mov _primary, g_
	mov W, _primary
	jz _2231_
	mov _primary, g_
	mov W, _primary
	jz _2232_
	mov _primary, g_
	mov W, _primary
	jz _2233_
	mov _primary, g_
	mov W, _primary
	jz _2234_
	mov _primary, g_
	mov W, _primary
	jz _2235_
	mov _primary, g_
	mov W, _primary
	jz _2236_
	mov _primary, g_
	mov W, _primary
	jz _2237_
	mov _primary, g_
	mov W, _primary
	jz _2238_
	mov _primary, g_
	mov W, _primary
	jz _2239_
	mov _primary, g_
	mov W, _primary
	jz _2240_
	mov _primary, g_
	mov W, _primary
	jz _2241_
	mov _primary, g_
	mov W, _primary
	jz _2242_
	mov _primary, g_
	mov W, _primary
	jz _2243_
	mov _primary, g_
	mov W, _primary
	jz _2244_
	mov _primary, g_
	mov W, _primary
	jz _2245_
	mov _primary, g_
	mov W, _primary
	jz _2246_
	mov _primary, g_
	mov W, _primary
	jz _2247_
	mov _primary, g_
	mov W, _primary
	jz _2248_
	mov _primary, g_
	mov W, _primary
	jz _2249_
	mov _primary, g_
	mov W, _primary
	jz _2250_
	mov _primary, g_
	mov W, _primary
	jz _2251_
	mov _primary, g_
	mov W, _primary
	jz _2252_
	mov _primary, g_
	mov W, _primary
	jz _2253_
	mov _primary, g_
	mov W, _primary
	jz _2254_
	mov _primary, g_
	mov W, _primary
	jz _2255_
	mov _primary, g_
	mov W, _primary
	jz _2256_
	mov _primary, g_
	mov W, _primary
	jz _2257_
	mov _primary, g_
	mov W, _primary
	jz _2258_
	mov _primary, g_
	mov W, _primary
	jz _2259_
	mov _primary, g_
	mov W, _primary
	jz _2260_
	mov _primary, g_
	mov W, _primary
	jz _2261_
	mov _primary, g_
	mov W, _primary
	jz _2262_
	mov _primary, g_
	mov W, _primary
	jz _2263_
	mov _primary, g_
	mov W, _primary
	jz _2264_
	mov _primary, g_
	mov W, _primary
	jz _2265_
	mov _primary, g_
	mov W, _primary
	jz _2266_
	mov _primary, g_
	mov W, _primary
	jz _2267_
	mov _primary, g_
	mov W, _primary
	jz _2268_
	mov _primary, g_
	mov W, _primary
	jz _2269_
	mov _primary, g_
	mov W, _primary
	jz _2270_
	mov _primary, g_
	mov W, _primary
	jz _2271_
	mov _primary, g_
	mov W, _primary
	jz _2272_
	mov _primary, g_
	mov W, _primary
	jz _2273_
	mov _primary, g_
	mov W, _primary
	jz _2274_
	mov _primary, g_
	mov W, _primary
	jz _2275_
	mov _primary, g_
	mov W, _primary
	jz _2276_
	mov _primary, g_
	mov W, _primary
	jz _2277_
	mov _primary, g_
	mov W, _primary
	jz _2278_
	mov _primary, g_
	mov W, _primary
	jz _2279_
	mov _primary, g_
	mov W, _primary
	jz _2280_
	mov _primary, g_
	mov W, _primary
	jz _2281_
	mov _primary, g_
	mov W, _primary
	jz _2282_
	mov _primary, g_
	mov W, _primary
	jz _2283_
	mov _primary, g_
	mov W, _primary
	jz _2284_
	mov _primary, g_
	mov W, _primary
	jz _2285_
	mov _primary, g_
	mov W, _primary
	jz _2286_
	mov _primary, g_
	mov W, _primary
	jz _2287_
	mov _primary, g_
	mov W, _primary
	jz _2288_
	mov _primary, g_
	mov W, _primary
	jz _2289_
	mov _primary, g_
	mov W, _primary
	jz _2290_
	mov _primary, g_
	mov W, _primary
	jz _2291_
	mov _primary, g_
	mov W, _primary
	jz _2292_
	mov _primary, g_
	mov W, _primary
	jz _2293_
	mov _primary, g_
	mov W, _primary
	jz _2294_
	mov _primary, g_
	mov W, _primary
	jz _2295_
	mov _primary, g_
	mov W, _primary
	jz _2296_
	mov _primary, g_
	mov W, _primary
	jz _2297_
	mov _primary, g_
	mov W, _primary
	jz _2298_
	mov _primary, g_
	mov W, _primary
	jz _2299_
	mov _primary, g_
	mov W, _primary
	jz _2300_
	mov _primary, g_
	mov W, _primary
	jz _2301_
	mov _primary, g_
	mov W, _primary
	jz _2302_
	mov _primary, g_
	mov W, _primary
	jz _2303_
	mov _primary, g_
	mov W, _primary
	jz _2304_
	mov _primary, g_
	mov W, _primary
	jz _2305_
	mov _primary, g_
	mov W, _primary
	jz _2306_
	mov _primary, g_
	mov W, _primary
	jz _2307_
	mov _primary, g_
	mov W, _primary
	jz _2308_
	mov _primary, g_
	mov W, _primary
	jz _2309_
	mov _primary, g_
	mov W, _primary
	jz _2310_
	mov _primary, g_
	mov W, _primary
	jz _2311_
	mov _primary, g_
	mov W, _primary
	jz _2312_
	mov _primary, g_
	mov W, _primary
	jz _2313_
	mov _primary, g_
	mov W, _primary
	jz _2314_
	mov _primary, g_
	mov W, _primary
	jz _2315_
	mov _primary, g_
	mov W, _primary
	jz _2316_
	mov _primary, g_
	mov W, _primary
	jz _2317_
	mov _primary, g_
	mov W, _primary
	jz _2318_
	mov _primary, g_
	mov W, _primary
	jz _2319_
	mov _primary, g_
	mov W, _primary
	jz _2320_
	mov _primary, g_
	mov W, _primary
	jz _2321_
	mov _primary, g_
	mov W, _primary
	jz _2322_
	mov _primary, g_
	mov W, _primary
	jz _2323_
	mov _primary, g_
	mov W, _primary
	jz _2324_
	mov _primary, g_
	mov W, _primary
	jz _2325_
	mov _primary, g_
	mov W, _primary
	jz _2326_
	mov _primary, g_
	mov W, _primary
	jz _2327_
	mov _primary, g_
	mov W, _primary
	jz _2328_
	mov _primary, g_
	mov W, _primary
	jz _2329_
	mov _primary, g_
	mov W, _primary
	jz _2330_
	mov _primary, g_
	mov W, _primary
	jz _2331_
	mov _primary, g_
	mov W, _primary
	jz _2332_
	mov _primary, g_
	mov W, _primary
	jz _2333_
	mov _primary, g_
	mov W, _primary
	jz _2334_
	mov _primary, g_
	mov W, _primary
	jz _2335_
	mov _primary, g_
	mov W, _primary
	jz _2336_
	mov _primary, g_
	mov W, _primary
	jz _2337_
	mov _primary, g_
	mov W, _primary
	jz _2338_
	mov _primary, g_
	mov W, _primary
	jz _2339_
	mov _primary, g_
	mov W, _primary
	jz _2340_
	mov _primary, g_
	mov W, _primary
	jz _2341_
	mov _primary, g_
	mov W, _primary
	jz _2342_
	mov _primary, g_
	mov W, _primary
	jz _2343_
	mov _primary, g_
	mov W, _primary
	jz _2344_
	mov _primary, g_
	mov W, _primary
	jz _2345_
	mov _primary, g_
	mov W, _primary
	jz _2346_
	mov _primary, g_
	mov W, _primary
	jz _2347_
	mov _primary, g_
	mov W, _primary
	jz _2348_
	mov _primary, g_
	mov W, _primary
	jz _2349_
	mov _primary, g_
	mov W, _primary
	jz _2350_
	mov _primary, g_
	mov W, _primary
	jz _2351_
	mov _primary, g_
	mov W, _primary
	jz _2352_
	mov _primary, g_
	mov W, _primary
	jz _2353_
	mov _primary, g_
	mov W, _primary
	jz _2354_
	mov _primary, g_
	mov W, _primary
	jz _2355_
	mov _primary, g_
	mov W, _primary
	jz _2356_
	mov _primary, g_
	mov W, _primary
	jz _2357_
	mov _primary, g_
	mov W, _primary
	jz _2358_
	mov _primary, g_
	mov W, _primary
	jz _2359_
	mov _primary, g_
	mov W, _primary
	jz _2360_
	mov _primary, g_
	mov W, _primary
	jz _2361_
	mov _primary, g_
	mov W, _primary
	jz _2362_
	mov _primary, g_
	mov W, _primary
	jz _2363_
	mov _primary, g_
	mov W, _primary
	jz _2364_
	mov _primary, g_
	mov W, _primary
	jz _2365_
	mov _primary, g_
	mov W, _primary
	jz _2366_
	mov _primary, g_
	mov W, _primary
	jz _2367_
	mov _primary, g_
	mov W, _primary
	jz _2368_
	mov _primary, g_
	mov W, _primary
	jz _2369_
	mov _primary, g_
	mov W, _primary
	jz _2370_
	mov _primary, g_
	mov W, _primary
	jz _2371_
	mov _primary, g_
	mov W, _primary
	jz _2372_
	mov _primary, g_
	mov W, _primary
	jz _2373_
	mov _primary, g_
	mov W, _primary
	jz _2374_
	mov _primary, g_
	mov W, _primary
	jz _2375_
	mov _primary, g_
	mov W, _primary
	jz _2376_
	mov _primary, g_
	mov W, _primary
	jz _2377_
	mov _primary, g_
	mov W, _primary
	jz _2378_
	mov _primary, g_
	mov W, _primary
	jz _2379_
	mov _primary, g_
	mov W, _primary
	jz _2380_
	mov _primary, g_
	mov W, _primary
	jz _2381_
	mov _primary, g_
	mov W, _primary
	jz _2382_
	mov _primary, g_
	mov W, _primary
	jz _2383_
	mov _primary, g_
	mov W, _primary
	jz _2384_
	mov _primary, g_
	mov W, _primary
	jz _2385_
	mov _primary, g_
	mov W, _primary
	jz _2386_
	mov _primary, g_
	mov W, _primary
	jz _2387_
	mov _primary, g_
	mov W, _primary
	jz _2388_
	mov _primary, g_
	mov W, _primary
	jz _2389_
	mov _primary, g_
	mov W, _primary
	jz _2390_
	mov _primary, g_
	mov W, _primary
	jz _2391_
	mov _primary, g_
	mov W, _primary
	jz _2392_
	mov _primary, g_
	mov W, _primary
	jz _2393_
	mov _primary, g_
	mov W, _primary
	jz _2394_
	mov _primary, g_
	mov W, _primary
	jz _2395_
	mov _primary, g_
	mov W, _primary
	jz _2396_
	mov _primary, g_
	mov W, _primary
	jz _2397_
	mov _primary, g_
	mov W, _primary
	jz _2398_
	mov _primary, g_
	mov W, _primary
	jz _2399_
	mov _primary, g_
	mov W, _primary
	jz _2400_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _2401_
_2401_
_2400_
_2399_
_2398_
_2397_
_2396_
_2395_
_2394_
_2393_
_2392_
_2391_
_2390_
_2389_
_2388_
_2387_
_2386_
_2385_
_2384_
_2383_
_2382_
_2381_
_2380_
_2379_
_2378_
_2377_
_2376_
_2375_
_2374_
_2373_
_2372_
_2371_
_2370_
_2369_
_2368_
_2367_
_2366_
_2365_
_2364_
_2363_
_2362_
_2361_
_2360_
_2359_
_2358_
_2357_
_2356_
_2355_
_2354_
_2353_
_2352_
_2351_
_2350_
_2349_
_2348_
_2347_
_2346_
_2345_
_2344_
_2343_
_2342_
_2341_
_2340_
_2339_
_2338_
_2337_
_2336_
_2335_
_2334_
_2333_
_2332_
_2331_
_2330_
_2329_
_2328_
_2327_
_2326_
_2325_
_2324_
_2323_
_2322_
_2321_
_2320_
_2319_
_2318_
_2317_
_2316_
_2315_
_2314_
_2313_
_2312_
_2311_
_2310_
_2309_
_2308_
_2307_
_2306_
_2305_
_2304_
_2303_
_2302_
_2301_
_2300_
_2299_
_2298_
_2297_
_2296_
_2295_
_2294_
_2293_
_2292_
_2291_
_2290_
_2289_
_2288_
_2287_
_2286_
_2285_
_2284_
_2283_
_2282_
_2281_
_2280_
_2279_
_2278_
_2277_
_2276_
_2275_
_2274_
_2273_
_2272_
_2271_
_2270_
_2269_
_2268_
_2267_
_2266_
_2265_
_2264_
_2263_
_2262_
_2261_
_2260_
_2259_
_2258_
_2257_
_2256_
_2255_
_2254_
_2253_
_2252_
_2251_
_2250_
_2249_
_2248_
_2247_
_2246_
_2245_
_2244_
_2243_
_2242_
_2241_
_2240_
_2239_
_2238_
_2237_
_2236_
_2235_
_2234_
_2233_
_2232_
_2231_
_2230_
_2229_
_2228_
_2227_
_2226_
_2225_
_2224_
_2223_
_2222_
_2221_
_2220_
_2219_
_2218_
_2217_
_2216_
_2215_
_2214_
_2213_
_2212_
_2211_
_2210_
_2209_
_2208_
_2207_
_2206_
_2205_
_2204_
_2203_
_2202_
	mov _primary, g_
	mov W, _primary
	jz _2402_
	mov _primary, g_
	mov W, _primary
	jz _2403_
	mov _primary, g_
	mov W, _primary
	jz _2404_
	mov _primary, g_
	mov W, _primary
	jz _2405_
	mov _primary, g_
	mov W, _primary
	jz _2406_
	mov _primary, g_
	mov W, _primary
	jz _2407_
	mov _primary, g_
	mov W, _primary
	jz _2408_
	mov _primary, g_
	mov W, _primary
	jz _2409_
	mov _primary, g_
	mov W, _primary
	jz _2410_
	mov _primary, g_
	mov W, _primary
	jz _2411_
	mov _primary, g_
	mov W, _primary
	jz _2412_
	mov _primary, g_
	mov W, _primary
	jz _2413_
	mov _primary, g_
	mov W, _primary
	jz _2414_
	mov _primary, g_
	mov W, _primary
	jz _2415_
	mov _primary, g_
	mov W, _primary
	jz _2416_
	mov _primary, g_
	mov W, _primary
	jz _2417_
	mov _primary, g_
	mov W, _primary
	jz _2418_
	mov _primary, g_
	mov W, _primary
	jz _2419_
	mov _primary, g_
	mov W, _primary
	jz _2420_
	mov _primary, g_
	mov W, _primary
	jz _2421_
	mov _primary, g_
	mov W, _primary
	jz _2422_
	mov _primary, g_
	mov W, _primary
	jz _2423_
	mov _primary, g_
	mov W, _primary
	jz _2424_
	mov _primary, g_
	mov W, _primary
	jz _2425_
	mov _primary, g_
	mov W, _primary
	jz _2426_
	mov _primary, g_
	mov W, _primary
	jz _2427_
	mov _primary, g_
	mov W, _primary
	jz _2428_
	mov _primary, g_
	mov W, _primary
	jz _2429_
	mov _primary, g_
	mov W, _primary
	jz _2430_
	mov _primary, g_
	mov W, _primary
	jz _2431_
	mov _primary, g_
	mov W, _primary
	jz _2432_
	mov _primary, g_
	mov W, _primary
	jz _2433_
	mov _primary, g_
	mov W, _primary
	jz _2434_
	mov _primary, g_
	mov W, _primary
	jz _2435_
	mov _primary, g_
	mov W, _primary
	jz _2436_
	mov _primary, g_
	mov W, _primary
	jz _2437_
	mov _primary, g_
	mov W, _primary
	jz _2438_
	mov _primary, g_
	mov W, _primary
	jz _2439_
	mov _primary, g_
	mov W, _primary
	jz _2440_
	mov _primary, g_
	mov W, _primary
	jz _2441_
	mov _primary, g_
	mov W, _primary
	jz _2442_
	mov _primary, g_
	mov W, _primary
	jz _2443_
	mov _primary, g_
	mov W, _primary
	jz _2444_
	mov _primary, g_
	mov W, _primary
	jz _2445_
	mov _primary, g_
	mov W, _primary
	jz _2446_
	mov _primary, g_
	mov W, _primary
	jz _2447_
	mov _primary, g_
	mov W, _primary
	jz _2448_
	mov _primary, g_
	mov W, _primary
	jz _2449_
	mov _primary, g_
	mov W, _primary
	jz _2450_
	mov _primary, g_
	mov W, _primary
	jz _2451_
	mov _primary, g_
	mov W, _primary
	jz _2452_
	mov _primary, g_
	mov W, _primary
	jz _2453_
	mov _primary, g_
	mov W, _primary
	jz _2454_
	mov _primary, g_
	mov W, _primary
	jz _2455_
	mov _primary, g_
	mov W, _primary
	jz _2456_
	mov _primary, g_
	mov W, _primary
	jz _2457_
	mov _primary, g_
	mov W, _primary
	jz _2458_
	mov _primary, g_
	mov W, _primary
	jz _2459_
	mov _primary, g_
	mov W, _primary
	jz _2460_
	mov _primary, g_
	mov W, _primary
	jz _2461_
	mov _primary, g_
	mov W, _primary
	jz _2462_
	mov _primary, g_
	mov W, _primary
	jz _2463_
	mov _primary, g_
	mov W, _primary
	jz _2464_
	mov _primary, g_
	mov W, _primary
	jz _2465_
	mov _primary, g_
	mov W, _primary
	jz _2466_
	mov _primary, g_
	mov W, _primary
	jz _2467_
	mov _primary, g_
	mov W, _primary
	jz _2468_
	mov _primary, g_
	mov W, _primary
	jz _2469_
	mov _primary, g_
	mov W, _primary
	jz _2470_
	mov _primary, g_
	mov W, _primary
	jz _2471_
	mov _primary, g_
	mov W, _primary
	jz _2472_
	mov _primary, g_
	mov W, _primary
	jz _2473_
	mov _primary, g_
	mov W, _primary
	jz _2474_
	mov _primary, g_
	mov W, _primary
	jz _2475_
	mov _primary, g_
	mov W, _primary
	jz _2476_
	mov _primary, g_
	mov W, _primary
	jz _2477_
	mov _primary, g_
	mov W, _primary
	jz _2478_
	mov _primary, g_
	mov W, _primary
	jz _2479_
	mov _primary, g_
	mov W, _primary
	jz _2480_
	mov _primary, g_
	mov W, _primary
	jz _2481_
	mov _primary, g_
	mov W, _primary
	jz _2482_
	mov _primary, g_
	mov W, _primary
	jz _2483_
	mov _primary, g_
	mov W, _primary
	jz _2484_
	mov _primary, g_
	mov W, _primary
	jz _2485_
	mov _primary, g_
	mov W, _primary
	jz _2486_
	mov _primary, g_
	mov W, _primary
	jz _2487_
	mov _primary, g_
	mov W, _primary
	jz _2488_
	mov _primary, g_
	mov W, _primary
	jz _2489_
	mov _primary, g_
	mov W, _primary
	jz _2490_
	mov _primary, g_
	mov W, _primary
	jz _2491_
	mov _primary, g_
	mov W, _primary
	jz _2492_
	mov _primary, g_
	mov W, _primary
	jz _2493_
	mov _primary, g_
	mov W, _primary
	jz _2494_
	mov _primary, g_
	mov W, _primary
	jz _2495_
	mov _primary, g_
	mov W, _primary
	jz _2496_
	mov _primary, g_
	mov W, _primary
	jz _2497_
	mov _primary, g_
	mov W, _primary
	jz _2498_
	mov _primary, g_
	mov W, _primary
	jz _2499_
	mov _primary, g_
	mov W, _primary
	jz _2500_
	mov _primary, g_
	mov W, _primary
	jz _2501_
	mov _primary, g_
	mov W, _primary
	jz _2502_
	mov _primary, g_
	mov W, _primary
	jz _2503_
	mov _primary, g_
	mov W, _primary
	jz _2504_
	mov _primary, g_
	mov W, _primary
	jz _2505_
	mov _primary, g_
	mov W, _primary
	jz _2506_
	mov _primary, g_
	mov W, _primary
	jz _2507_
	mov _primary, g_
	mov W, _primary
	jz _2508_
	mov _primary, g_
	mov W, _primary
	jz _2509_
	mov _primary, g_
	mov W, _primary
	jz _2510_
	mov _primary, g_
	mov W, _primary
	jz _2511_
	mov _primary, g_
	mov W, _primary
	jz _2512_
	mov _primary, g_
	mov W, _primary
	jz _2513_
	mov _primary, g_
	mov W, _primary
	jz _2514_
	mov _primary, g_
	mov W, _primary
	jz _2515_
	mov _primary, g_
	mov W, _primary
	jz _2516_
	mov _primary, g_
	mov W, _primary
	jz _2517_
	mov _primary, g_
	mov W, _primary
	jz _2518_
	mov _primary, g_
	mov W, _primary
	jz _2519_
	mov _primary, g_
	mov W, _primary
	jz _2520_
	mov _primary, g_
	mov W, _primary
	jz _2521_
	mov _primary, g_
	mov W, _primary
	jz _2522_
	mov _primary, g_
	mov W, _primary
	jz _2523_
	mov _primary, g_
	mov W, _primary
	jz _2524_
	mov _primary, g_
	mov W, _primary
	jz _2525_
	mov _primary, g_
	mov W, _primary
	jz _2526_
	mov _primary, g_
	mov W, _primary
	jz _2527_
	mov _primary, g_
	mov W, _primary
	jz _2528_
	mov _primary, g_
	mov W, _primary
	jz _2529_
	mov _primary, g_
	mov W, _primary
	jz _2530_
	mov _primary, g_
	mov W, _primary
	jz _2531_
	mov _primary, g_
	mov W, _primary
	jz _2532_
	mov _primary, g_
	mov W, _primary
	jz _2533_
	mov _primary, g_
	mov W, _primary
	jz _2534_
	mov _primary, g_
	mov W, _primary
	jz _2535_
	mov _primary, g_
	mov W, _primary
	jz _2536_
	mov _primary, g_
	mov W, _primary
	jz _2537_
	mov _primary, g_
	mov W, _primary
	jz _2538_
	mov _primary, g_
	mov W, _primary
	jz _2539_
	mov _primary, g_
	mov W, _primary
	jz _2540_
	mov _primary, g_
	mov W, _primary
	jz _2541_
	mov _primary, g_
	mov W, _primary
	jz _2542_
	mov _primary, g_
	mov W, _primary
	jz _2543_
	mov _primary, g_
	mov W, _primary
	jz _2544_
	mov _primary, g_
	mov W, _primary
	jz _2545_
	mov _primary, g_
	mov W, _primary
	jz _2546_
	mov _primary, g_
	mov W, _primary
	jz _2547_
	mov _primary, g_
	mov W, _primary
	jz _2548_
	mov _primary, g_
	mov W, _primary
	jz _2549_
	mov _primary, g_
	mov W, _primary
	jz _2550_
	mov _primary, g_
	mov W, _primary
	jz _2551_
	mov _primary, g_
	mov W, _primary
	jz _2552_
	mov _primary, g_
	mov W, _primary
	jz _2553_
	mov _primary, g_
	mov W, _primary
	jz _2554_
	mov _primary, g_
	mov W, _primary
	jz _2555_
	mov _primary, g_
	mov W, _primary
	jz _2556_
	mov _primary, g_
	mov W, _primary
	jz _2557_
	mov _primary, g_
	mov W, _primary
	jz _2558_
	mov _primary, g_
	mov W, _primary
	jz _2559_
	mov _primary, g_
	mov W, _primary
	jz _2560_
	mov _primary, g_
	mov W, _primary
	jz _2561_
	mov _primary, g_
	mov W, _primary
	jz _2562_
	mov _primary, g_
	mov W, _primary
	jz _2563_
	mov _primary, g_
	mov W, _primary
	jz _2564_
	mov _primary, g_
	mov W, _primary
	jz _2565_
	mov _primary, g_
	mov W, _primary
	jz _2566_
	mov _primary, g_
	mov W, _primary
	jz _2567_
	mov _primary, g_
	mov W, _primary
	jz _2568_
	mov _primary, g_
	mov W, _primary
	jz _2569_
	mov _primary, g_
	mov W, _primary
	jz _2570_
	mov _primary, g_
	mov W, _primary
	jz _2571_
	mov _primary, g_
	mov W, _primary
	jz _2572_
	mov _primary, g_
	mov W, _primary
	jz _2573_
	mov _primary, g_
	mov W, _primary
	jz _2574_
	mov _primary, g_
	mov W, _primary
	jz _2575_
	mov _primary, g_
	mov W, _primary
	jz _2576_
	mov _primary, g_
	mov W, _primary
	jz _2577_
	mov _primary, g_
	mov W, _primary
	jz _2578_
	mov _primary, g_
	mov W, _primary
	jz _2579_
	mov _primary, g_
	mov W, _primary
	jz _2580_
	mov _primary, g_
	mov W, _primary
	jz _2581_
	mov _primary, g_
	mov W, _primary
	jz _2582_
	mov _primary, g_
	mov W, _primary
	jz _2583_
	mov _primary, g_
	mov W, _primary
	jz _2584_
	mov _primary, g_
	mov W, _primary
	jz _2585_
	mov _primary, g_
	mov W, _primary
	jz _2586_
	mov _primary, g_
	mov W, _primary
	jz _2587_
	mov _primary, g_
	mov W, _primary
	jz _2588_
	mov _primary, g_
	mov W, _primary
	jz _2589_
	mov _primary, g_
	mov W, _primary
	jz _2590_
	mov _primary, g_
	mov W, _primary
	jz _2591_
	mov _primary, g_
	mov W, _primary
	jz _2592_
	mov _primary, g_
	mov W, _primary
	jz _2593_
	mov _primary, g_
	mov W, _primary
	jz _2594_
	mov _primary, g_
	mov W, _primary
	jz _2595_
	mov _primary, g_
	mov W, _primary
	jz _2596_
	mov _primary, g_
	mov W, _primary
	jz _2597_
	mov _primary, g_
	mov W, _primary
	jz _2598_
	mov _primary, g_
	mov W, _primary
	jz _2599_
	mov _primary, g_
	mov W, _primary
	jz _2600_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _2601_
_2601_
_2600_
_2599_
_2598_
_2597_
_2596_
_2595_
_2594_
_2593_
_2592_
_2591_
_2590_
_2589_
_2588_
_2587_
_2586_
_2585_
_2584_
_2583_
_2582_
_2581_
_2580_
_2579_
_2578_
_2577_
_2576_
_2575_
_2574_
_2573_
_2572_
_2571_
_2570_
_2569_
_2568_
_2567_
_2566_
_2565_
_2564_
_2563_
_2562_
_2561_
_2560_
_2559_
_2558_
_2557_
_2556_
_2555_
_2554_
_2553_
_2552_
_2551_
_2550_
_2549_
_2548_
_2547_
_2546_
_2545_
_2544_
_2543_
_2542_
_2541_
_2540_
_2539_
_2538_
_2537_
_2536_
_2535_
_2534_
_2533_
_2532_
_2531_
_2530_
_2529_
_2528_
_2527_
_2526_
_2525_
_2524_
_2523_
_2522_
_2521_
_2520_
_2519_
_2518_
_2517_
_2516_
_2515_
_2514_
_2513_
_2512_
_2511_
_2510_
_2509_
_2508_
_2507_
_2506_
_2505_
_2504_
_2503_
_2502_
_2501_
_2500_
_2499_
_2498_
_2497_
_2496_
_2495_
_2494_
_2493_
_2492_
_2491_
_2490_
_2489_
_2488_
_2487_
_2486_
_2485_
_2484_
_2483_
_2482_
_2481_
_2480_
_2479_
_2478_
_2477_
_2476_
_2475_
_2474_
_2473_
_2472_
_2471_
_2470_
_2469_
_2468_
_2467_
_2466_
_2465_
_2464_
_2463_
_2462_
_2461_
_2460_
_2459_
_2458_
_2457_
_2456_
_2455_
_2454_
_2453_
_2452_
_2451_
_2450_
_2449_
_2448_
_2447_
_2446_
_2445_
_2444_
_2443_
_2442_
_2441_
_2440_
_2439_
_2438_
_2437_
_2436_
_2435_
_2434_
_2433_
_2432_
_2431_
_2430_
_2429_
_2428_
_2427_
_2426_
_2425_
_2424_
_2423_
_2422_
_2421_
_2420_
_2419_
_2418_
_2417_
_2416_
_2415_
_2414_
_2413_
_2412_
_2411_
_2410_
_2409_
_2408_
_2407_
_2406_
_2405_
_2404_
_2403_
_2402_
	mov _primary, g_
	mov W, _primary
	jz _2602_
	mov _primary, g_
	mov W, _primary
	jz _2603_
	mov _primary, g_
	mov W, _primary
	jz _2604_
	mov _primary, g_
	mov W, _primary
	jz _2605_
	mov _primary, g_
	mov W, _primary
	jz _2606_
	mov _primary, g_
	mov W, _primary
	jz _2607_
	mov _primary, g_
	mov W, _primary
	jz _2608_
	mov _primary, g_
	mov W, _primary
	jz _2609_
	mov _primary, g_
	mov W, _primary
	jz _2610_
	mov _primary, g_
	mov W, _primary
	jz _2611_
	mov _primary, g_
	mov W, _primary
	jz _2612_
	mov _primary, g_
	mov W, _primary
	jz _2613_
	mov _primary, g_
	mov W, _primary
	jz _2614_
	mov _primary, g_
	mov W, _primary
	jz _2615_
	mov _primary, g_
	mov W, _primary
	jz _2616_
	mov _primary, g_
	mov W, _primary
	jz _2617_
	mov _primary, g_
	mov W, _primary
	jz _2618_
	mov _primary, g_
	mov W, _primary
	jz _2619_
	mov _primary, g_
	mov W, _primary
	jz _2620_
	mov _primary, g_
	mov W, _primary
	jz _2621_
	mov _primary, g_
	mov W, _primary
	jz _2622_
	mov _primary, g_
	mov W, _primary
	jz _2623_
	mov _primary, g_
	mov W, _primary
	jz _2624_
	mov _primary, g_
	mov W, _primary
	jz _2625_
	mov _primary, g_
	mov W, _primary
	jz _2626_
	mov _primary, g_
	mov W, _primary
	jz _2627_
	mov _primary, g_
	mov W, _primary
	jz _2628_
	mov _primary, g_
	mov W, _primary
	jz _2629_
	mov _primary, g_
	mov W, _primary
	jz _2630_
	mov _primary, g_
	mov W, _primary
	jz _2631_
	mov _primary, g_
	mov W, _primary
	jz _2632_
	mov _primary, g_
	mov W, _primary
	jz _2633_
	mov _primary, g_
	mov W, _primary
	jz _2634_
	mov _primary, g_
	mov W, _primary
	jz _2635_
	mov _primary, g_
	mov W, _primary
	jz _2636_
	mov _primary, g_
	mov W, _primary
	jz _2637_
	mov _primary, g_
	mov W, _primary
	jz _2638_
	mov _primary, g_
	mov W, _primary
	jz _2639_
	mov _primary, g_
	mov W, _primary
	jz _2640_
	mov _primary, g_
	mov W, _primary
	jz _2641_
	mov _primary, g_
	mov W, _primary
	jz _2642_
	mov _primary, g_
	mov W, _primary
	jz _2643_
	mov _primary, g_
	mov W, _primary
	jz _2644_
	mov _primary, g_
	mov W, _primary
	jz _2645_
	mov _primary, g_
	mov W, _primary
	jz _2646_
	mov _primary, g_
	mov W, _primary
	jz _2647_
	mov _primary, g_
	mov W, _primary
	jz _2648_
	mov _primary, g_
	mov W, _primary
	jz _2649_
	mov _primary, g_
	mov W, _primary
	jz _2650_
	mov _primary, g_
	mov W, _primary
	jz _2651_
	mov _primary, g_
	mov W, _primary
	jz _2652_
	mov _primary, g_
	mov W, _primary
	jz _2653_
	mov _primary, g_
	mov W, _primary
	jz _2654_
	mov _primary, g_
	mov W, _primary
	jz _2655_
	mov _primary, g_
	mov W, _primary
	jz _2656_
	mov _primary, g_
	mov W, _primary
	jz _2657_
	mov _primary, g_
	mov W, _primary
	jz _2658_
	mov _primary, g_
	mov W, _primary
	jz _2659_
	mov _primary, g_
	mov W, _primary
	jz _2660_
	mov _primary, g_
	mov W, _primary
	jz _2661_
	mov _primary, g_
	mov W, _primary
	jz _2662_
	mov _primary, g_
	mov W, _primary
	jz _2663_
	mov _primary, g_
	mov W, _primary
	jz _2664_
	mov _primary, g_
	mov W, _primary
	jz _2665_
	mov _primary, g_
	mov W, _primary
	jz _2666_
	mov _primary, g_
	mov W, _primary
	jz _2667_
	mov _primary, g_
	mov W, _primary
	jz _2668_
	mov _primary, g_
	mov W, _primary
	jz _2669_
	mov _primary, g_
	mov W, _primary
	jz _2670_
	mov _primary, g_
	mov W, _primary
	jz _2671_
	mov _primary, g_
	mov W, _primary
	jz _2672_
	mov _primary, g_
	mov W, _primary
	jz _2673_
	mov _primary, g_
	mov W, _primary
	jz _2674_
	mov _primary, g_
	mov W, _primary
	jz _2675_
	mov _primary, g_
	mov W, _primary
	jz _2676_
	mov _primary, g_
	mov W, _primary
	jz _2677_
	mov _primary, g_
	mov W, _primary
	jz _2678_
	mov _primary, g_
	mov W, _primary
	jz _2679_
	mov _primary, g_
	mov W, _primary
	jz _2680_
	mov _primary, g_
	mov W, _primary
	jz _2681_
	mov _primary, g_
	mov W, _primary
	jz _2682_
	mov _primary, g_
	mov W, _primary
	jz _2683_
	mov _primary, g_
	mov W, _primary
	jz _2684_
	mov _primary, g_
	mov W, _primary
	jz _2685_
	mov _primary, g_
	mov W, _primary
	jz _2686_
	mov _primary, g_
	mov W, _primary
	jz _2687_
	mov _primary, g_
	mov W, _primary
	jz _2688_
	mov _primary, g_
	mov W, _primary
	jz _2689_
	mov _primary, g_
	mov W, _primary
	jz _2690_
	mov _primary, g_
	mov W, _primary
	jz _2691_
	mov _primary, g_
	mov W, _primary
	jz _2692_
	mov _primary, g_
	mov W, _primary
	jz _2693_
	mov _primary, g_
	mov W, _primary
	jz _2694_
	mov _primary, g_
	mov W, _primary
	jz _2695_
	mov _primary, g_
	mov W, _primary
	jz _2696_
	mov _primary, g_
	mov W, _primary
	jz _2697_
	mov _primary, g_
	mov W, _primary
	jz _2698_
	mov _primary, g_
	mov W, _primary
	jz _2699_
	mov _primary, g_
	mov W, _primary
	jz _2700_
	mov _primary, g_
	mov W, _primary
	jz _2701_
	mov _primary, g_
	mov W, _primary
	jz _2702_
	mov _primary, g_
	mov W, _primary
	jz _2703_
	mov _primary, g_
	mov W, _primary
	jz _2704_
	mov _primary, g_
	mov W, _primary
	jz _2705_
	mov _primary, g_
	mov W, _primary
	jz _2706_
	mov _primary, g_
	mov W, _primary
	jz _2707_
	mov _primary, g_
	mov W, _primary
	jz _2708_
	mov _primary, g_
	mov W, _primary
	jz _2709_
	mov _primary, g_
	mov W, _primary
	jz _2710_
	mov _primary, g_
	mov W, _primary
	jz _2711_
	mov _primary, g_
	mov W, _primary
	jz _2712_
	mov _primary, g_
	mov W, _primary
	jz _2713_
	mov _primary, g_
	mov W, _primary
	jz _2714_
	mov _primary, g_
	mov W, _primary
	jz _2715_
	mov _primary, g_
	mov W, _primary
	jz _2716_
	mov _primary, g_
	mov W, _primary
	jz _2717_
	mov _primary, g_
	mov W, _primary
	jz _2718_
	mov _primary, g_
	mov W, _primary
	jz _2719_
	mov _primary, g_
	mov W, _primary
	jz _2720_
	mov _primary, g_
	mov W, _primary
	jz _2721_
	mov _primary, g_
	mov W, _primary
	jz _2722_
	mov _primary, g_
	mov W, _primary
	jz _2723_
	mov _primary, g_
	mov W, _primary
	jz _2724_
	mov _primary, g_
	mov W, _primary
	jz _2725_
	mov _primary, g_
	mov W, _primary
	jz _2726_
	mov _primary, g_
	mov W, _primary
	jz _2727_
	mov _primary, g_
	mov W, _primary
	jz _2728_
	mov _primary, g_
	mov W, _primary
	jz _2729_
	mov _primary, g_
	mov W, _primary
	jz _2730_
	mov _primary, g_
	mov W, _primary
	jz _2731_
	mov _primary, g_
	mov W, _primary
	jz _2732_
	mov _primary, g_
	mov W, _primary
	jz _2733_
	mov _primary, g_
	mov W, _primary
	jz _2734_
	mov _primary, g_
	mov W, _primary
	jz _2735_
	mov _primary, g_
	mov W, _primary
	jz _2736_
	mov _primary, g_
	mov W, _primary
	jz _2737_
	mov _primary, g_
	mov W, _primary
	jz _2738_
	mov _primary, g_
	mov W, _primary
	jz _2739_
	mov _primary, g_
	mov W, _primary
	jz _2740_
	mov _primary, g_
	mov W, _primary
	jz _2741_
	mov _primary, g_
	mov W, _primary
	jz _2742_
	mov _primary, g_
	mov W, _primary
	jz _2743_
	mov _primary, g_
	mov W, _primary
	jz _2744_
	mov _primary, g_
	mov W, _primary
	jz _2745_
	mov _primary, g_
	mov W, _primary
	jz _2746_
	mov _primary, g_
	mov W, _primary
	jz _2747_
	mov _primary, g_
	mov W, _primary
	jz _2748_
	mov _primary, g_
	mov W, _primary
	jz _2749_
	mov _primary, g_
	mov W, _primary
	jz _2750_
	mov _primary, g_
	mov W, _primary
	jz _2751_
	mov _primary, g_
	mov W, _primary
	jz _2752_
	mov _primary, g_
	mov W, _primary
	jz _2753_
	mov _primary, g_
	mov W, _primary
	jz _2754_
	mov _primary, g_
	mov W, _primary
	jz _2755_
	mov _primary, g_
	mov W, _primary
	jz _2756_
	mov _primary, g_
	mov W, _primary
	jz _2757_
	mov _primary, g_
	mov W, _primary
	jz _2758_
	mov _primary, g_
	mov W, _primary
	jz _2759_
	mov _primary, g_
	mov W, _primary
	jz _2760_
	mov _primary, g_
	mov W, _primary
	jz _2761_
	mov _primary, g_
	mov W, _primary
	jz _2762_
	mov _primary, g_
	mov W, _primary
	jz _2763_
	mov _primary, g_
	mov W, _primary
	jz _2764_
	mov _primary, g_
	mov W, _primary
	jz _2765_
	mov _primary, g_
	mov W, _primary
	jz _2766_
	mov _primary, g_
	mov W, _primary
	jz _2767_
	mov _primary, g_
	mov W, _primary
	jz _2768_
	mov _primary, g_
	mov W, _primary
	jz _2769_
	mov _primary, g_
	mov W, _primary
	jz _2770_
	mov _primary, g_
	mov W, _primary
	jz _2771_
	mov _primary, g_
	mov W, _primary
	jz _2772_
	mov _primary, g_
	mov W, _primary
	jz _2773_
	mov _primary, g_
	mov W, _primary
	jz _2774_
	mov _primary, g_
	mov W, _primary
	jz _2775_
	mov _primary, g_
	mov W, _primary
	jz _2776_
	mov _primary, g_
	mov W, _primary
	jz _2777_
	mov _primary, g_
	mov W, _primary
	jz _2778_
	mov _primary, g_
	mov W, _primary
	jz _2779_
	mov _primary, g_
	mov W, _primary
	jz _2780_
	mov _primary, g_
	mov W, _primary
	jz _2781_
	mov _primary, g_
	mov W, _primary
	jz _2782_
	mov _primary, g_
	mov W, _primary
	jz _2783_
	mov _primary, g_
	mov W, _primary
	jz _2784_
	mov _primary, g_
	mov W, _primary
	jz _2785_
	mov _primary, g_
	mov W, _primary
	jz _2786_
	mov _primary, g_
	mov W, _primary
	jz _2787_
	mov _primary, g_
	mov W, _primary
	jz _2788_
	mov _primary, g_
	mov W, _primary
	jz _2789_
	mov _primary, g_
	mov W, _primary
	jz _2790_
	mov _primary, g_
	mov W, _primary
	jz _2791_
	mov _primary, g_
	mov W, _primary
	jz _2792_
	mov _primary, g_
	mov W, _primary
	jz _2793_
	mov _primary, g_
	mov W, _primary
	jz _2794_
	mov _primary, g_
	mov W, _primary
	jz _2795_
	mov _primary, g_
	mov W, _primary
	jz _2796_
	mov _primary, g_
	mov W, _primary
	jz _2797_
	mov _primary, g_
	mov W, _primary
	jz _2798_
	mov _primary, g_
	mov W, _primary
	jz _2799_
	mov _primary, g_
	mov W, _primary
	jz _2800_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _2801_
_2801_
_2800_
_2799_
_2798_
_2797_
_2796_
_2795_
_2794_
_2793_
_2792_
_2791_
_2790_
_2789_
_2788_
_2787_
_2786_
_2785_
_2784_
_2783_
_2782_
_2781_
_2780_
_2779_
_2778_
_2777_
_2776_
_2775_
_2774_
_2773_
_2772_
_2771_
_2770_
_2769_
_2768_
_2767_
_2766_
_2765_
_2764_
_2763_
_2762_
_2761_
_2760_
_2759_
_2758_
_2757_
_2756_
_2755_
_2754_
_2753_
_2752_
_2751_
_2750_
_2749_
_2748_
_2747_
_2746_
_2745_
_2744_
_2743_
_2742_
_2741_
_2740_
_2739_
_2738_
_2737_
_2736_
_2735_
_2734_
_2733_
_2732_
_2731_
_2730_
_2729_
_2728_
_2727_
_2726_
_2725_
_2724_
_2723_
_2722_
_2721_
_2720_
_2719_
_2718_
_2717_
_2716_
_2715_
_2714_
_2713_
_2712_
_2711_
_2710_
_2709_
_2708_
_2707_
_2706_
_2705_
_2704_
_2703_
_2702_
_2701_
_2700_
_2699_
_2698_
_2697_
_2696_
_2695_
_2694_
_2693_
_2692_
_2691_
_2690_
_2689_
_2688_
_2687_
_2686_
_2685_
_2684_
_2683_
_2682_
_2681_
_2680_
_2679_
_2678_
_2677_
_2676_
_2675_
_2674_
_2673_
_2672_
_2671_
_2670_
_2669_
_2668_
_2667_
_2666_
_2665_
_2664_
_2663_
_2662_
_2661_
_2660_
_2659_
_2658_
_2657_
_2656_
_2655_
_2654_
_2653_
_2652_
_2651_
_2650_
_2649_
_2648_
_2647_
_2646_
_2645_
_2644_
_2643_
_2642_
_2641_
_2640_
_2639_
_2638_
_2637_
_2636_
_2635_
_2634_
_2633_
_2632_
_2631_
_2630_
_2629_
_2628_
_2627_
_2626_
_2625_
_2624_
_2623_
_2622_
_2621_
_2620_
_2619_
_2618_
_2617_
_2616_
_2615_
_2614_
_2613_
_2612_
_2611_
_2610_
_2609_
_2608_
_2607_
_2606_
_2605_
_2604_
_2603_
_2602_
	mov _primary, g_
	mov W, _primary
	jz _2802_
	mov _primary, g_
	mov W, _primary
	jz _2803_
	mov _primary, g_
	mov W, _primary
	jz _2804_
	mov _primary, g_
	mov W, _primary
	jz _2805_
	mov _primary, g_
	mov W, _primary
	jz _2806_
	mov _primary, g_
	mov W, _primary
	jz _2807_
	mov _primary, g_
	mov W, _primary
	jz _2808_
	mov _primary, g_
	mov W, _primary
	jz _2809_
	mov _primary, g_
	mov W, _primary
	jz _2810_
	mov _primary, g_
	mov W, _primary
	jz _2811_
	mov _primary, g_
	mov W, _primary
	jz _2812_
	mov _primary, g_
	mov W, _primary
	jz _2813_
	mov _primary, g_
	mov W, _primary
	jz _2814_
	mov _primary, g_
	mov W, _primary
	jz _2815_
	mov _primary, g_
	mov W, _primary
	jz _2816_
	mov _primary, g_
	mov W, _primary
	jz _2817_
	mov _primary, g_
	mov W, _primary
	jz _2818_
	mov _primary, g_
	mov W, _primary
	jz _2819_
	mov _primary, g_
	mov W, _primary
	jz _2820_
	mov _primary, g_
	mov W, _primary
	jz _2821_
	mov _primary, g_
	mov W, _primary
	jz _2822_
	mov _primary, g_
	mov W, _primary
	jz _2823_
	mov _primary, g_
	mov W, _primary
	jz _2824_
	mov _primary, g_
	mov W, _primary
	jz _2825_
	mov _primary, g_
	mov W, _primary
	jz _2826_
	mov _primary, g_
	mov W, _primary
	jz _2827_
	mov _primary, g_
	mov W, _primary
	jz _2828_
	mov _primary, g_
	mov W, _primary
	jz _2829_
	mov _primary, g_
	mov W, _primary
	jz _2830_
	mov _primary, g_
	mov W, _primary
	jz _2831_
	mov _primary, g_
	mov W, _primary
	jz _2832_
	mov _primary, g_
	mov W, _primary
	jz _2833_
	mov _primary, g_
	mov W, _primary
	jz _2834_
	mov _primary, g_
	mov W, _primary
	jz _2835_
	mov _primary, g_
	mov W, _primary
	jz _2836_
	mov _primary, g_
	mov W, _primary
	jz _2837_
	mov _primary, g_
	mov W, _primary
	jz _2838_
	mov _primary, g_
	mov W, _primary
	jz _2839_
	mov _primary, g_
	mov W, _primary
	jz _2840_
	mov _primary, g_
	mov W, _primary
	jz _2841_
	mov _primary, g_
	mov W, _primary
	jz _2842_
	mov _primary, g_
	mov W, _primary
	jz _2843_
	mov _primary, g_
	mov W, _primary
	jz _2844_
	mov _primary, g_
	mov W, _primary
	jz _2845_
	mov _primary, g_
	mov W, _primary
	jz _2846_
	mov _primary, g_
	mov W, _primary
	jz _2847_
	mov _primary, g_
	mov W, _primary
	jz _2848_
	mov _primary, g_
	mov W, _primary
	jz _2849_
	mov _primary, g_
	mov W, _primary
	jz _2850_
	mov _primary, g_
	mov W, _primary
	jz _2851_
	mov _primary, g_
	mov W, _primary
	jz _2852_
	mov _primary, g_
	mov W, _primary
	jz _2853_
	mov _primary, g_
	mov W, _primary
	jz _2854_
	mov _primary, g_
	mov W, _primary
	jz _2855_
	mov _primary, g_
	mov W, _primary
	jz _2856_
	mov _primary, g_
	mov W, _primary
	jz _2857_
	mov _primary, g_
	mov W, _primary
	jz _2858_
	mov _primary, g_
	mov W, _primary
	jz _2859_
	mov _primary, g_
	mov W, _primary
	jz _2860_
	mov _primary, g_
	mov W, _primary
	jz _2861_
	mov _primary, g_
	mov W, _primary
	jz _2862_
	mov _primary, g_
	mov W, _primary
	jz _2863_
	mov _primary, g_
	mov W, _primary
	jz _2864_
	mov _primary, g_
	mov W, _primary
	jz _2865_
	mov _primary, g_
	mov W, _primary
	jz _2866_
	mov _primary, g_
	mov W, _primary
	jz _2867_
	mov _primary, g_
	mov W, _primary
	jz _2868_
	mov _primary, g_
	mov W, _primary
	jz _2869_
	mov _primary, g_
	mov W, _primary
	jz _2870_
	mov _primary, g_
	mov W, _primary
	jz _2871_
	mov _primary, g_
	mov W, _primary
	jz _2872_
	mov _primary, g_
	mov W, _primary
	jz _2873_
	mov _primary, g_
	mov W, _primary
	jz _2874_
	mov _primary, g_
	mov W, _primary
	jz _2875_
	mov _primary, g_
	mov W, _primary
	jz _2876_
	mov _primary, g_
	mov W, _primary
	jz _2877_
	mov _primary, g_
	mov W, _primary
	jz _2878_
	mov _primary, g_
	mov W, _primary
	jz _2879_
	mov _primary, g_
	mov W, _primary
	jz _2880_
	mov _primary, g_
	mov W, _primary
	jz _2881_
	mov _primary, g_
	mov W, _primary
	jz _2882_
	mov _primary, g_
	mov W, _primary
	jz _2883_
	mov _primary, g_
	mov W, _primary
	jz _2884_
	mov _primary, g_
	mov W, _primary
	jz _2885_
	mov _primary, g_
	mov W, _primary
	jz _2886_
	mov _primary, g_
	mov W, _primary
	jz _2887_
	mov _primary, g_
	mov W, _primary
	jz _2888_
	mov _primary, g_
	mov W, _primary
	jz _2889_
	mov _primary, g_
	mov W, _primary
	jz _2890_
	mov _primary, g_
	mov W, _primary
	jz _2891_
	mov _primary, g_
	mov W, _primary
	jz _2892_
	mov _primary, g_
	mov W, _primary
	jz _2893_
	mov _primary, g_
	mov W, _primary
	jz _2894_
	mov _primary, g_
	mov W, _primary
	jz _2895_
	mov _primary, g_
	mov W, _primary
	jz _2896_
	mov _primary, g_
	mov W, _primary
	jz _2897_
	mov _primary, g_
	mov W, _primary
	jz _2898_
	mov _primary, g_
	mov W, _primary
	jz _2899_
	mov _primary, g_
	mov W, _primary
	jz _2900_
	mov _primary, g_
	mov W, _primary
	jz _2901_
	mov _primary, g_
	mov W, _primary
	jz _2902_
	mov _primary, g_
	mov W, _primary
	jz _2903_
	mov _primary, g_
	mov W, _primary
	jz _2904_
	mov _primary, g_
	mov W, _primary
	jz _2905_
	mov _primary, g_
	mov W, _primary
	jz _2906_
	mov _primary, g_
	mov W, _primary
	jz _2907_
	mov _primary, g_
	mov W, _primary
	jz _2908_
	mov _primary, g_
	mov W, _primary
	jz _2909_
	mov _primary, g_
	mov W, _primary
	jz _2910_
	mov _primary, g_
	mov W, _primary
	jz _2911_
	mov _primary, g_
	mov W, _primary
	jz _2912_
	mov _primary, g_
	mov W, _primary
	jz _2913_
	mov _primary, g_
	mov W, _primary
	jz _2914_
	mov _primary, g_
	mov W, _primary
	jz _2915_
	mov _primary, g_
	mov W, _primary
	jz _2916_
	mov _primary, g_
	mov W, _primary
	jz _2917_
	mov _primary, g_
	mov W, _primary
	jz _2918_
	mov _primary, g_
	mov W, _primary
	jz _2919_
	mov _primary, g_
	mov W, _primary
	jz _2920_
	mov _primary, g_
	mov W, _primary
	jz _2921_
	mov _primary, g_
	mov W, _primary
	jz _2922_
	mov _primary, g_
	mov W, _primary
	jz _2923_
	mov _primary, g_
	mov W, _primary
	jz _2924_
	mov _primary, g_
	mov W, _primary
	jz _2925_
	mov _primary, g_
	mov W, _primary
	jz _2926_
	mov _primary, g_
	mov W, _primary
	jz _2927_
	mov _primary, g_
	mov W, _primary
	jz _2928_
	mov _primary, g_
	mov W, _primary
	jz _2929_
	mov _primary, g_
	mov W, _primary
	jz _2930_
	mov _primary, g_
	mov W, _primary
	jz _2931_
	mov _primary, g_
	mov W, _primary
	jz _2932_
	mov _primary, g_
	mov W, _primary
	jz _2933_
	mov _primary, g_
	mov W, _primary
	jz _2934_
	mov _primary, g_
	mov W, _primary
	jz _2935_
	mov _primary, g_
	mov W, _primary
	jz _2936_
	mov _primary, g_
	mov W, _primary
	jz _2937_
	mov _primary, g_
	mov W, _primary
	jz _2938_
	mov _primary, g_
	mov W, _primary
	jz _2939_
	mov _primary, g_
	mov W, _primary
	jz _2940_
	mov _primary, g_
	mov W, _primary
	jz _2941_
	mov _primary, g_
	mov W, _primary
	jz _2942_
	mov _primary, g_
	mov W, _primary
	jz _2943_
	mov _primary, g_
	mov W, _primary
	jz _2944_
	mov _primary, g_
	mov W, _primary
	jz _2945_
	mov _primary, g_
	mov W, _primary
	jz _2946_
	mov _primary, g_
	mov W, _primary
	jz _2947_
	mov _primary, g_
	mov W, _primary
	jz _2948_
	mov _primary, g_
	mov W, _primary
	jz _2949_
	mov _primary, g_
	mov W, _primary
	jz _2950_
	mov _primary, g_
	mov W, _primary
	jz _2951_
	mov _primary, g_
	mov W, _primary
	jz _2952_
	mov _primary, g_
	mov W, _primary
	jz _2953_
	mov _primary, g_
	mov W, _primary
	jz _2954_
	mov _primary, g_
	mov W, _primary
	jz _2955_
	mov _primary, g_
	mov W, _primary
	jz _2956_
	mov _primary, g_
	mov W, _primary
	jz _2957_
	mov _primary, g_
	mov W, _primary
	jz _2958_
	mov _primary, g_
	mov W, _primary
	jz _2959_
	mov _primary, g_
	mov W, _primary
	jz _2960_
	mov _primary, g_
	mov W, _primary
	jz _2961_
	mov _primary, g_
	mov W, _primary
	jz _2962_
	mov _primary, g_
	mov W, _primary
	jz _2963_
	mov _primary, g_
	mov W, _primary
	jz _2964_
	mov _primary, g_
	mov W, _primary
	jz _2965_
	mov _primary, g_
	mov W, _primary
	jz _2966_
	mov _primary, g_
	mov W, _primary
	jz _2967_
	mov _primary, g_
	mov W, _primary
	jz _2968_
	mov _primary, g_
	mov W, _primary
	jz _2969_
	mov _primary, g_
	mov W, _primary
	jz _2970_
	mov _primary, g_
	mov W, _primary
	jz _2971_
	mov _primary, g_
	mov W, _primary
	jz _2972_
	mov _primary, g_
	mov W, _primary
	jz _2973_
	mov _primary, g_
	mov W, _primary
	jz _2974_
	mov _primary, g_
	mov W, _primary
	jz _2975_
	mov _primary, g_
	mov W, _primary
	jz _2976_
	mov _primary, g_
	mov W, _primary
	jz _2977_
	mov _primary, g_
	mov W, _primary
	jz _2978_
	mov _primary, g_
	mov W, _primary
	jz _2979_
	mov _primary, g_
	mov W, _primary
	jz _2980_
	mov _primary, g_
	mov W, _primary
	jz _2981_
	mov _primary, g_
	mov W, _primary
	jz _2982_
	mov _primary, g_
	mov W, _primary
	jz _2983_
	mov _primary, g_
	mov W, _primary
	jz _2984_
	mov _primary, g_
	mov W, _primary
	jz _2985_
	mov _primary, g_
	mov W, _primary
	jz _2986_
	mov _primary, g_
	mov W, _primary
	jz _2987_
	mov _primary, g_
	mov W, _primary
	jz _2988_
	mov _primary, g_
	mov W, _primary
	jz _2989_
	mov _primary, g_
	mov W, _primary
	jz _2990_
	mov _primary, g_
	mov W, _primary
	jz _2991_
	mov _primary, g_
	mov W, _primary
	jz _2992_
	mov _primary, g_
	mov W, _primary
	jz _2993_
	mov _primary, g_
	mov W, _primary
	jz _2994_
	mov _primary, g_
	mov W, _primary
	jz _2995_
	mov _primary, g_
	mov W, _primary
	jz _2996_
	mov _primary, g_
	mov W, _primary
	jz _2997_
	mov _primary, g_
	mov W, _primary
	jz _2998_
	mov _primary, g_
	mov W, _primary
	jz _2999_
	mov _primary, g_
	mov W, _primary
	jz _3000_
;if (g)
;    ^
;******  nesting too deep  ******
	mov W, _primary
	jz _3001_
_3001_
_3000_
_2999_
_2998_
_2997_
_2996_
_2995_
_2994_
_2993_
_2992_
_2991_
_2990_
_2989_
_2988_
_2987_
_2986_
_2985_
_2984_
_2983_
_2982_
_2981_
_2980_
_2979_
_2978_
_2977_
_2976_
_2975_
_2974_
_2973_
_2972_
_2971_
_2970_
_2969_
_2968_
_2967_
_2966_
_2965_
_2964_
_2963_
_2962_
_2961_
_2960_
_2959_
_2958_
_2957_
_2956_
_2955_
_2954_
_2953_
_2952_
_2951_
_2950_
_2949_
_2948_
_2947_
_2946_
_2945_
_2944_
_2943_
_2942_
_2941_
_2940_
_2939_
_2938_
_2937_
_2936_
_2935_
_2934_
_2933_
_2932_
_2931_
_2930_
_2929_
_2928_
_2927_
_2926_
_2925_
_2924_
_2923_
_2922_
_2921_
_2920_
_2919_
_2918_
_2917_
_2916_
_2915_
_2914_
_2913_
_2912_
_2911_
_2910_
_2909_
_2908_
_2907_
_2906_
_2905_
_2904_
_2903_
_2902_
_2901_
_2900_
_2899_
_2898_
_2897_
_2896_
_2895_
_2894_
_2893_
_2892_
_2891_
_2890_
_2889_
_2888_
_2887_
_2886_
_2885_
_2884_
_2883_
_2882_
_2881_
_2880_
_2879_
_2878_
_2877_
_2876_
_2875_
_2874_
_2873_
_2872_
_2871_
_2870_
_2869_
_2868_
_2867_
_2866_
_2865_
_2864_
_2863_
_2862_
_2861_
_2860_
_2859_
_2858_
_2857_
_2856_
_2855_
_2854_
_2853_
_2852_
_2851_
_2850_
_2849_
_2848_
_2847_
_2846_
_2845_
_2844_
_2843_
_2842_
_2841_
_2840_
_2839_
_2838_
_2837_
_2836_
_2835_
_2834_
_2833_
_2832_
_2831_
_2830_
_2829_
_2828_
_2827_
_2826_
_2825_
_2824_
_2823_
_2822_
_2821_
_2820_
_2819_
_2818_
_2817_
_2816_
_2815_
_2814_
_2813_
_2812_
_2811_
_2810_
_2809_
_2808_
_2807_
_2806_
_2805_
_2804_
_2803_
_2802_
	mov _primary, #2
	mov g_	, _primary
	mov _primary, #3
	mov g_	, _primary
_1_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

g_	ds	1

;16 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:51
	end

