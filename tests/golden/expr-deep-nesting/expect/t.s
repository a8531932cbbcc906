;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

	

; Begin Function 

	

parens_
;((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((
;                                                                                                  ^
;******  nesting too deep  ******
	mov x_	, _primary
	mov _primary, #2
	mov x_	, _primary
_1_
	ret
	

; Begin Function 

	

blocks_
;{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
;^
;******  nesting too deep  ******
	mov _primary, #4
	mov x_	, _primary
_2_
	ret
	

; Begin Function 

	

prefix_
;- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - 
;                                                                                               ^
;******  nesting too deep  ******
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	neg _primary
	mov x_	, _primary
	mov _primary, #5
	mov x_	, _primary
_3_
	ret
	

; Begin Function 

	

chain_
	mov _primary, y_
	mov W, _primary
	jz _5_
	mov _primary, x_
	jmp _6_
_5_
	mov _primary, y_
	mov W, _primary
	jz _7_
	mov _primary, x_
	jmp _8_
_7_
	mov _primary, y_
	mov W, _primary
	jz _9_
	mov _primary, x_
	jmp _10_
_9_
	mov _primary, y_
	mov W, _primary
	jz _11_
	mov _primary, x_
	jmp _12_
_11_
	mov _primary, y_
	mov W, _primary
	jz _13_
	mov _primary, x_
	jmp _14_
_13_
	mov _primary, y_
	mov W, _primary
	jz _15_
	mov _primary, x_
	jmp _16_
_15_
	mov _primary, y_
	mov W, _primary
	jz _17_
	mov _primary, x_
	jmp _18_
_17_
	mov _primary, y_
	mov W, _primary
	jz _19_
	mov _primary, x_
	jmp _20_
_19_
	mov _primary, y_
	mov W, _primary
	jz _21_
	mov _primary, x_
	jmp _22_
_21_
	mov _primary, y_
	mov W, _primary
	jz _23_
	mov _primary, x_
	jmp _24_
_23_
	mov _primary, y_
	mov W, _primary
	jz _25_
	mov _primary, x_
	jmp _26_
_25_
	mov _primary, y_
	mov W, _primary
	jz _27_
	mov _primary, x_
	jmp _28_
_27_
	mov _primary, y_
	mov W, _primary
	jz _29_
	mov _primary, x_
	jmp _30_
_29_
	mov _primary, y_
	mov W, _primary
	jz _31_
	mov _primary, x_
	jmp _32_
_31_
	mov _primary, y_
	mov W, _primary
	jz _33_
	mov _primary, x_
	jmp _34_
_33_
	mov _primary, y_
	mov W, _primary
	jz _35_
	mov _primary, x_
	jmp _36_
_35_
	mov _primary, y_
	mov W, _primary
	jz _37_
	mov _primary, x_
	jmp _38_
_37_
	mov _primary, y_
	mov W, _primary
	jz _39_
	mov _primary, x_
	jmp _40_
_39_
	mov _primary, y_
	mov W, _primary
	jz _41_
	mov _primary, x_
	jmp _42_
_41_
	mov _primary, y_
	mov W, _primary
	jz _43_
	mov _primary, x_
	jmp _44_
_43_
	mov _primary, y_
	mov W, _primary
	jz _45_
	mov _primary, x_
	jmp _46_
_45_
	mov _primary, y_
	mov W, _primary
	jz _47_
	mov _primary, x_
	jmp _48_
_47_
	mov _primary, y_
	mov W, _primary
	jz _49_
	mov _primary, x_
	jmp _50_
_49_
	mov _primary, y_
	mov W, _primary
	jz _51_
	mov _primary, x_
	jmp _52_
_51_
	mov _primary, y_
	mov W, _primary
	jz _53_
	mov _primary, x_
	jmp _54_
_53_
	mov _primary, y_
	mov W, _primary
	jz _55_
	mov _primary, x_
	jmp _56_
_55_
	mov _primary, y_
	mov W, _primary
	jz _57_
	mov _primary, x_
	jmp _58_
_57_
	mov _primary, y_
	mov W, _primary
	jz _59_
	mov _primary, x_
	jmp _60_
_59_
	mov _primary, y_
	mov W, _primary
	jz _61_
	mov _primary, x_
	jmp _62_
_61_
	mov _primary, y_
	mov W, _primary
	jz _63_
	mov _primary, x_
	jmp _64_
_63_
	mov _primary, y_
	mov W, _primary
	jz _65_
	mov _primary, x_
	jmp _66_
_65_
	mov _primary, y_
	mov W, _primary
	jz _67_
	mov _primary, x_
	jmp _68_
_67_
	mov _primary, y_
	mov W, _primary
	jz _69_
	mov _primary, x_
	jmp _70_
_69_
	mov _primary, y_
	mov W, _primary
	jz _71_
	mov _primary, x_
	jmp _72_
_71_
	mov _primary, y_
	mov W, _primary
	jz _73_
	mov _primary, x_
	jmp _74_
_73_
	mov _primary, y_
	mov W, _primary
	jz _75_
	mov _primary, x_
	jmp _76_
_75_
	mov _primary, y_
	mov W, _primary
	jz _77_
	mov _primary, x_
	jmp _78_
_77_
	mov _primary, y_
	mov W, _primary
	jz _79_
	mov _primary, x_
	jmp _80_
_79_
	mov _primary, y_
	mov W, _primary
	jz _81_
	mov _primary, x_
	jmp _82_
_81_
	mov _primary, y_
	mov W, _primary
	jz _83_
	mov _primary, x_
	jmp _84_
_83_
	mov _primary, y_
	mov W, _primary
	jz _85_
	mov _primary, x_
	jmp _86_
_85_
	mov _primary, y_
	mov W, _primary
	jz _87_
	mov _primary, x_
	jmp _88_
_87_
	mov _primary, y_
	mov W, _primary
	jz _89_
	mov _primary, x_
	jmp _90_
_89_
	mov _primary, y_
	mov W, _primary
	jz _91_
	mov _primary, x_
	jmp _92_
_91_
	mov _primary, y_
	mov W, _primary
	jz _93_
	mov _primary, x_
	jmp _94_
_93_
	mov _primary, y_
	mov W, _primary
	jz _95_
	mov _primary, x_
	jmp _96_
_95_
	mov _primary, y_
	mov W, _primary
	jz _97_
	mov _primary, x_
	jmp _98_
_97_
	mov _primary, y_
	mov W, _primary
	jz _99_
	mov _primary, x_
	jmp _100_
_99_
	mov _primary, y_
	mov W, _primary
	jz _101_
	mov _primary, x_
	jmp _102_
_101_
	mov _primary, y_
	mov W, _primary
	jz _103_
	mov _primary, x_
	jmp _104_
_103_
	mov _primary, y_
	mov W, _primary
	jz _105_
	mov _primary, x_
	jmp _106_
_105_
	mov _primary, y_
	mov W, _primary
	jz _107_
	mov _primary, x_
	jmp _108_
_107_
	mov _primary, y_
	mov W, _primary
	jz _109_
	mov _primary, x_
	jmp _110_
_109_
	mov _primary, y_
	mov W, _primary
	jz _111_
	mov _primary, x_
	jmp _112_
_111_
	mov _primary, y_
	mov W, _primary
	jz _113_
	mov _primary, x_
	jmp _114_
_113_
	mov _primary, y_
	mov W, _primary
	jz _115_
	mov _primary, x_
	jmp _116_
_115_
	mov _primary, y_
	mov W, _primary
	jz _117_
	mov _primary, x_
	jmp _118_
_117_
	mov _primary, y_
	mov W, _primary
	jz _119_
	mov _primary, x_
	jmp _120_
_119_
	mov _primary, y_
	mov W, _primary
	jz _121_
	mov _primary, x_
	jmp _122_
_121_
	mov _primary, y_
	mov W, _primary
	jz _123_
	mov _primary, x_
	jmp _124_
_123_
	mov _primary, y_
	mov W, _primary
	jz _125_
	mov _primary, x_
	jmp _126_
_125_
	mov _primary, y_
	mov W, _primary
	jz _127_
	mov _primary, x_
	jmp _128_
_127_
	mov _primary, y_
	mov W, _primary
	jz _129_
	mov _primary, x_
	jmp _130_
_129_
	mov _primary, y_
	mov W, _primary
	jz _131_
	mov _primary, x_
	jmp _132_
_131_
	mov _primary, y_
	mov W, _primary
	jz _133_
	mov _primary, x_
	jmp _134_
_133_
	mov _primary, y_
	mov W, _primary
	jz _135_
	mov _primary, x_
	jmp _136_
_135_
	mov _primary, y_
	mov W, _primary
	jz _137_
	mov _primary, x_
	jmp _138_
_137_
	mov _primary, y_
	mov W, _primary
	jz _139_
	mov _primary, x_
	jmp _140_
_139_
	mov _primary, y_
	mov W, _primary
	jz _141_
	mov _primary, x_
	jmp _142_
_141_
	mov _primary, y_
	mov W, _primary
	jz _143_
	mov _primary, x_
	jmp _144_
_143_
	mov _primary, y_
	mov W, _primary
	jz _145_
	mov _primary, x_
	jmp _146_
_145_
	mov _primary, y_
	mov W, _primary
	jz _147_
	mov _primary, x_
	jmp _148_
_147_
	mov _primary, y_
	mov W, _primary
	jz _149_
	mov _primary, x_
	jmp _150_
_149_
	mov _primary, y_
	mov W, _primary
	jz _151_
	mov _primary, x_
	jmp _152_
_151_
	mov _primary, y_
	mov W, _primary
	jz _153_
	mov _primary, x_
	jmp _154_
_153_
	mov _primary, y_
	mov W, _primary
	jz _155_
	mov _primary, x_
	jmp _156_
_155_
	mov _primary, y_
	mov W, _primary
	jz _157_
	mov _primary, x_
	jmp _158_
_157_
	mov _primary, y_
	mov W, _primary
	jz _159_
	mov _primary, x_
	jmp _160_
_159_
	mov _primary, y_
	mov W, _primary
	jz _161_
	mov _primary, x_
	jmp _162_
_161_
	mov _primary, y_
	mov W, _primary
	jz _163_
	mov _primary, x_
	jmp _164_
_163_
	mov _primary, y_
	mov W, _primary
	jz _165_
	mov _primary, x_
	jmp _166_
_165_
	mov _primary, y_
	mov W, _primary
	jz _167_
	mov _primary, x_
	jmp _168_
_167_
	mov _primary, y_
	mov W, _primary
	jz _169_
	mov _primary, x_
	jmp _170_
_169_
	mov _primary, y_
	mov W, _primary
	jz _171_
	mov _primary, x_
	jmp _172_
_171_
	mov _primary, y_
	mov W, _primary
	jz _173_
	mov _primary, x_
	jmp _174_
_173_
	mov _primary, y_
	mov W, _primary
	jz _175_
	mov _primary, x_
	jmp _176_
_175_
	mov _primary, y_
	mov W, _primary
	jz _177_
	mov _primary, x_
	jmp _178_
_177_
	mov _primary, y_
	mov W, _primary
	jz _179_
	mov _primary, x_
	jmp _180_
_179_
	mov _primary, y_
	mov W, _primary
	jz _181_
	mov _primary, x_
	jmp _182_
_181_
	mov _primary, y_
	mov W, _primary
	jz _183_
	mov _primary, x_
	jmp _184_
_183_
	mov _primary, y_
	mov W, _primary
	jz _185_
	mov _primary, x_
	jmp _186_
_185_
	mov _primary, y_
	mov W, _primary
	jz _187_
	mov _primary, x_
	jmp _188_
_187_
	mov _primary, y_
	mov W, _primary
	jz _189_
	mov _primary, x_
	jmp _190_
_189_
	mov _primary, y_
	mov W, _primary
	jz _191_
	mov _primary, x_
	jmp _192_
_191_
	mov _primary, y_
	mov W, _primary
	jz _193_
	mov _primary, x_
	jmp _194_
_193_
	mov _primary, y_
	mov W, _primary
	jz _195_
	mov _primary, x_
	jmp _196_
_195_
	mov _primary, y_
	mov W, _primary
	jz _197_
	mov _primary, x_
	jmp _198_
_197_
	mov _primary, y_
	mov W, _primary
	jz _199_
	mov _primary, x_
	jmp _200_
_199_
	mov _primary, y_
	mov W, _primary
	jz _201_
	mov _primary, x_
	jmp _202_
_201_
	mov _primary, y_
	mov W, _primary
	jz _203_
	mov _primary, x_
	jmp _204_
_203_
	mov _primary, y_
	mov W, _primary
	jz _205_
	mov _primary, x_
	jmp _206_
_205_
	mov _primary, y_
	mov W, _primary
	jz _207_
	mov _primary, x_
	jmp _208_
_207_
	mov _primary, y_
	mov W, _primary
	jz _209_
	mov _primary, x_
	jmp _210_
_209_
	mov _primary, y_
	mov W, _primary
	jz _211_
	mov _primary, x_
	jmp _212_
_211_
	mov _primary, y_
	mov W, _primary
	jz _213_
	mov _primary, x_
	jmp _214_
_213_
	mov _primary, y_
	mov W, _primary
	jz _215_
	mov _primary, x_
	jmp _216_
_215_
	mov _primary, y_
	mov W, _primary
	jz _217_
	mov _primary, x_
	jmp _218_
_217_
	mov _primary, y_
	mov W, _primary
	jz _219_
	mov _primary, x_
	jmp _220_
_219_
	mov _primary, y_
	mov W, _primary
	jz _221_
	mov _primary, x_
	jmp _222_
_221_
	mov _primary, y_
	mov W, _primary
	jz _223_
	mov _primary, x_
	jmp _224_
_223_
	mov _primary, y_
	mov W, _primary
	jz _225_
	mov _primary, x_
	jmp _226_
_225_
	mov _primary, y_
	mov W, _primary
	jz _227_
	mov _primary, x_
	jmp _228_
_227_
	mov _primary, y_
	mov W, _primary
	jz _229_
	mov _primary, x_
	jmp _230_
_229_
	mov _primary, y_
	mov W, _primary
	jz _231_
	mov _primary, x_
	jmp _232_
_231_
	mov _primary, y_
	mov W, _primary
	jz _233_
	mov _primary, x_
	jmp _234_
_233_
	mov _primary, y_
	mov W, _primary
	jz _235_
	mov _primary, x_
	jmp _236_
_235_
	mov _primary, y_
	mov W, _primary
	jz _237_
	mov _primary, x_
	jmp _238_
_237_
	mov _primary, y_
	mov W, _primary
	jz _239_
	mov _primary, x_
	jmp _240_
_239_
	mov _primary, y_
	mov W, _primary
	jz _241_
	mov _primary, x_
	jmp _242_
_241_
	mov _primary, y_
	mov W, _primary
	jz _243_
	mov _primary, x_
	jmp _244_
_243_
	mov _primary, y_
	mov W, _primary
	jz _245_
	mov _primary, x_
	jmp _246_
_245_
	mov _primary, y_
	mov W, _primary
	jz _247_
	mov _primary, x_
	jmp _248_
_247_
	mov _primary, y_
	mov W, _primary
	jz _249_
	mov _primary, x_
	jmp _250_
_249_
	mov _primary, y_
	mov W, _primary
	jz _251_
	mov _primary, x_
	jmp _252_
_251_
	mov _primary, y_
	mov W, _primary
	jz _253_
	mov _primary, x_
	jmp _254_
_253_
	mov _primary, y_
	mov W, _primary
	jz _255_
	mov _primary, x_
	jmp _256_
_255_
	mov _primary, y_
	mov W, _primary
	jz _257_
	mov _primary, x_
	jmp _258_
_257_
	mov _primary, y_
	mov W, _primary
	jz _259_
	mov _primary, x_
	jmp _260_
_259_
	mov _primary, y_
	mov W, _primary
	jz _261_
	mov _primary, x_
	jmp _262_
_261_
	mov _primary, y_
	mov W, _primary
	jz _263_
	mov _primary, x_
	jmp _264_
_263_
	mov _primary, y_
	mov W, _primary
	jz _265_
	mov _primary, x_
	jmp _266_
_265_
	mov _primary, y_
	mov W, _primary
	jz _267_
	mov _primary, x_
	jmp _268_
_267_
	mov _primary, y_
	mov W, _primary
	jz _269_
	mov _primary, x_
	jmp _270_
_269_
	mov _primary, y_
	mov W, _primary
	jz _271_
	mov _primary, x_
	jmp _272_
_271_
	mov _primary, y_
	mov W, _primary
	jz _273_
	mov _primary, x_
	jmp _274_
_273_
	mov _primary, y_
	mov W, _primary
	jz _275_
	mov _primary, x_
	jmp _276_
_275_
	mov _primary, y_
	mov W, _primary
	jz _277_
	mov _primary, x_
	jmp _278_
_277_
	mov _primary, y_
	mov W, _primary
	jz _279_
	mov _primary, x_
	jmp _280_
_279_
	mov _primary, y_
	mov W, _primary
	jz _281_
	mov _primary, x_
	jmp _282_
_281_
	mov _primary, y_
	mov W, _primary
	jz _283_
	mov _primary, x_
	jmp _284_
_283_
	mov _primary, y_
	mov W, _primary
	jz _285_
	mov _primary, x_
	jmp _286_
_285_
	mov _primary, y_
	mov W, _primary
	jz _287_
	mov _primary, x_
	jmp _288_
_287_
	mov _primary, y_
	mov W, _primary
	jz _289_
	mov _primary, x_
	jmp _290_
_289_
	mov _primary, y_
	mov W, _primary
	jz _291_
	mov _primary, x_
	jmp _292_
_291_
	mov _primary, y_
	mov W, _primary
	jz _293_
	mov _primary, x_
	jmp _294_
_293_
	mov _primary, y_
	mov W, _primary
	jz _295_
	mov _primary, x_
	jmp _296_
_295_
	mov _primary, y_
	mov W, _primary
	jz _297_
	mov _primary, x_
	jmp _298_
_297_
	mov _primary, y_
	mov W, _primary
	jz _299_
	mov _primary, x_
	jmp _300_
_299_
	mov _primary, y_
	mov W, _primary
	jz _301_
	mov _primary, x_
	jmp _302_
_301_
	mov _primary, y_
	mov W, _primary
	jz _303_
	mov _primary, x_
	jmp _304_
_303_
	mov _primary, y_
	mov W, _primary
	jz _305_
	mov _primary, x_
	jmp _306_
_305_
	mov _primary, y_
	mov W, _primary
	jz _307_
	mov _primary, x_
	jmp _308_
_307_
	mov _primary, y_
	mov W, _primary
	jz _309_
	mov _primary, x_
	jmp _310_
_309_
	mov _primary, y_
	mov W, _primary
	jz _311_
	mov _primary, x_
	jmp _312_
_311_
	mov _primary, y_
	mov W, _primary
	jz _313_
	mov _primary, x_
	jmp _314_
_313_
	mov _primary, y_
	mov W, _primary
	jz _315_
	mov _primary, x_
	jmp _316_
_315_
	mov _primary, y_
	mov W, _primary
	jz _317_
	mov _primary, x_
	jmp _318_
_317_
	mov _primary, y_
	mov W, _primary
	jz _319_
	mov _primary, x_
	jmp _320_
_319_
	mov _primary, y_
	mov W, _primary
	jz _321_
	mov _primary, x_
	jmp _322_
_321_
	mov _primary, y_
	mov W, _primary
	jz _323_
	mov _primary, x_
	jmp _324_
_323_
	mov _primary, y_
	mov W, _primary
	jz _325_
	mov _primary, x_
	jmp _326_
_325_
	mov _primary, y_
	mov W, _primary
	jz _327_
	mov _primary, x_
	jmp _328_
_327_
	mov _primary, y_
	mov W, _primary
	jz _329_
	mov _primary, x_
	jmp _330_
_329_
	mov _primary, y_
	mov W, _primary
	jz _331_
	mov _primary, x_
	jmp _332_
_331_
	mov _primary, y_
	mov W, _primary
	jz _333_
	mov _primary, x_
	jmp _334_
_333_
	mov _primary, y_
	mov W, _primary
	jz _335_
	mov _primary, x_
	jmp _336_
_335_
	mov _primary, y_
	mov W, _primary
	jz _337_
	mov _primary, x_
	jmp _338_
_337_
	mov _primary, y_
	mov W, _primary
	jz _339_
	mov _primary, x_
	jmp _340_
_339_
	mov _primary, y_
	mov W, _primary
	jz _341_
	mov _primary, x_
	jmp _342_
_341_
	mov _primary, y_
	mov W, _primary
	jz _343_
	mov _primary, x_
	jmp _344_
_343_
	mov _primary, y_
	mov W, _primary
	jz _345_
	mov _primary, x_
	jmp _346_
_345_
	mov _primary, y_
	mov W, _primary
	jz _347_
	mov _primary, x_
	jmp _348_
_347_
	mov _primary, y_
	mov W, _primary
	jz _349_
	mov _primary, x_
	jmp _350_
_349_
	mov _primary, y_
	mov W, _primary
	jz _351_
	mov _primary, x_
	jmp _352_
_351_
	mov _primary, y_
	mov W, _primary
	jz _353_
	mov _primary, x_
	jmp _354_
_353_
	mov _primary, y_
	mov W, _primary
	jz _355_
	mov _primary, x_
	jmp _356_
_355_
	mov _primary, y_
	mov W, _primary
	jz _357_
	mov _primary, x_
	jmp _358_
_357_
	mov _primary, y_
	mov W, _primary
	jz _359_
	mov _primary, x_
	jmp _360_
_359_
	mov _primary, y_
	mov W, _primary
	jz _361_
	mov _primary, x_
	jmp _362_
_361_
	mov _primary, y_
	mov W, _primary
	jz _363_
	mov _primary, x_
	jmp _364_
_363_
	mov _primary, y_
	mov W, _primary
	jz _365_
	mov _primary, x_
	jmp _366_
_365_
	mov _primary, y_
	mov W, _primary
	jz _367_
	mov _primary, x_
	jmp _368_
_367_
	mov _primary, y_
	mov W, _primary
	jz _369_
	mov _primary, x_
	jmp _370_
_369_
	mov _primary, y_
	mov W, _primary
	jz _371_
	mov _primary, x_
	jmp _372_
_371_
	mov _primary, y_
	mov W, _primary
	jz _373_
	mov _primary, x_
	jmp _374_
_373_
	mov _primary, y_
	mov W, _primary
	jz _375_
	mov _primary, x_
	jmp _376_
_375_
	mov _primary, y_
	mov W, _primary
	jz _377_
	mov _primary, x_
	jmp _378_
_377_
	mov _primary, y_
	mov W, _primary
	jz _379_
	mov _primary, x_
	jmp _380_
_379_
	mov _primary, y_
	mov W, _primary
	jz _381_
	mov _primary, x_
	jmp _382_
_381_
	mov _primary, y_
	mov W, _primary
	jz _383_
	mov _primary, x_
	jmp _384_
_383_
	mov _primary, y_
	mov W, _primary
	jz _385_
	mov _primary, x_
	jmp _386_
_385_
	mov _primary, y_
	mov W, _primary
	jz _387_
	mov _primary, x_
	jmp _388_
_387_
	mov _primary, y_
	mov W, _primary
	jz _389_
	mov _primary, x_
	jmp _390_
_389_
	mov _primary, y_
	mov W, _primary
	jz _391_
	mov _primary, x_
	jmp _392_
_391_
	mov _primary, y_
	mov W, _primary
	jz _393_
	mov _primary, x_
	jmp _394_
_393_
	mov _primary, y_
	mov W, _primary
	jz _395_
	mov _primary, x_
	jmp _396_
_395_
	mov _primary, y_
	mov W, _primary
	jz _397_
	mov _primary, x_
	jmp _398_
_397_
	mov _primary, y_
	mov W, _primary
	jz _399_
	mov _primary, x_
	jmp _400_
_399_
;x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : y ? x : 
;                                                                                   ^
;******  nesting too deep  ******
_400_
_398_
_396_
_394_
_392_
_390_
_388_
_386_
_384_
_382_
_380_
_378_
_376_
_374_
_372_
_370_
_368_
_366_
_364_
_362_
_360_
_358_
_356_
_354_
_352_
_350_
_348_
_346_
_344_
_342_
_340_
_338_
_336_
_334_
_332_
_330_
_328_
_326_
_324_
_322_
_320_
_318_
_316_
_314_
_312_
_310_
_308_
_306_
_304_
_302_
_300_
_298_
_296_
_294_
_292_
_290_
_288_
_286_
_284_
_282_
_280_
_278_
_276_
_274_
_272_
_270_
_268_
_266_
_264_
_262_
_260_
_258_
_256_
_254_
_252_
_250_
_248_
_246_
_244_
_242_
_240_
_238_
_236_
_234_
_232_
_230_
_228_
_226_
_224_
_222_
_220_
_218_
_216_
_214_
_212_
_210_
_208_
_206_
_204_
_202_
_200_
_198_
_196_
_194_
_192_
_190_
_188_
_186_
_184_
_182_
_180_
_178_
_176_
_174_
_172_
_170_
_168_
_166_
_164_
_162_
_160_
_158_
_156_
_154_
_152_
_150_
_148_
_146_
_144_
_142_
_140_
_138_
_136_
_134_
_132_
_130_
_128_
_126_
_124_
_122_
_120_
_118_
_116_
_114_
_112_
_110_
_108_
_106_
_104_
_102_
_100_
_98_
_96_
_94_
_92_
_90_
_88_
_86_
_84_
_82_
_80_
_78_
_76_
_74_
_72_
_70_
_68_
_66_
_64_
_62_
_60_
_58_
_56_
_54_
_52_
_50_
_48_
_46_
_44_
_42_
_40_
_38_
_36_
_34_
_32_
_30_
_28_
_26_
_24_
_22_
_20_
_18_
_16_
_14_
_12_
_10_
_8_
_6_
	mov x_	, _primary
	mov _primary, #6
	mov x_	, _primary
_4_
	ret
	

; Begin Function 

	

assign_
;x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = 
;                                                                                               ^
;******  nesting too deep  ******
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov x_	, _primary
	mov _primary, #7
	mov x_	, _primary
_401_
	ret
	

; Begin Function 

	

mixed_
;((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((
;  ^
;******  nesting too deep  ******
	mov x_	, _primary
	mov _primary, #8
	mov x_	, _primary
_402_
	ret
	

; Begin Function 

	

calls_
;f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(
;                                                                                                  ^
;******  nesting too deep  ******
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	call _push_
	;;(# args passed) mov W, #1
	call f_
	add _stackptr, #1
	mov _primary, #9
	mov x_	, _primary
_403_
	ret
	

; Begin Function 

	

subs_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
	mov _primary, #b_
	call _push_
;b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[b[
;                                                                                                ^
;******  nesting too deep  ******
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	call _pop_
	add _primary, _secondary
	call _indr_
	mov x_	, _primary
	mov _primary, #10
	mov x_	, _primary
_404_
	ret
	

; Begin Function 

	

main_
	mov _primary, #11
	mov x_	, _primary
_405_
	ret
	

; **************data segment dseg*******************
	
  org _DSEG

x_	ds	1
y_	ds	1
b_	ds	4

;8 error(s) in compilation
;	literal pool:0
;	global pool:210
;	Macro pool:51
	end

