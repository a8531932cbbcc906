;Brenlo PIC16C84;
;	Coder (1.0 2/10/95)
;	Version 0.002 

;	Front End (PIC Ver 1.0 2/19/95)

	include '16c84.h'
	
; **************code segment cseg*******************
	
  org _CSEG

;#include "defs.h" 
;                  ^
;******  incorrect delimiter  ******
;#include "defs.h" 
;                  ^
;******  Could not open include file  ******
;#include defs.h
;          ^
;******  Could not open include file  ******
;#include "
;          ^
;******  incorrect delimiter  ******
;#include "
;          ^
;******  Could not open include file  ******
;#include <
;          ^
;******  incorrect delimiter  ******
;#include <
;          ^
;******  Could not open include file  ******
;#include <defs.h"
;                 ^
;******  incorrect delimiter  ******
;#include <defs.h"
;                 ^
;******  Could not open include file  ******
;#include "nowhere.h"
;                    ^
;******  Could not open include file  ******
	

; **************data segment dseg*******************
	
  org _DSEG

longer_	ds	1
x_	ds	3

;10 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:55
	end

