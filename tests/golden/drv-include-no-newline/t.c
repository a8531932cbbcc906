/*
 * The include expands in place, so a and b are declared ahead of c.
 */
#include "i.h"
int c;
