/* Declares a1 and a2 with the text of b.h between them. */
char a1;
#include "b.h"
char a2;
