/* Carries the include chain on: d.h falls between c1 and c2. */
char c1;
#include "d.h"
char c2;
