/* Declares x, then includes its own file again at the end. */
char x;
#include "t.c"
