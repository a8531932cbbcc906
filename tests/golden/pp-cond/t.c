/*
 * Nests conditionals on X, Y, NOTDEF and Z; directives inside a skipped group have no effect.
 */
#ifdef X
char x1;
#else
char nox;
#endif
#ifndef X
char n1;
#ifdef Y
char n2;
#else
char n3;
#endif
#else
char x2;
  #ifndef Y
char y0;
  #endif
#endif
#ifdef NOTDEF
#define Z 1
#include "missing.h"
#asm
junk
#endasm
#undef X
#endif
#ifdef Z
char z;
#endif
#ifdef X
char x3;
#endif
#endif
#else
char last;
