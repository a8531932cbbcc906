/* Expands to m1, a1, b1, c1, d1, c2, b2, a2, m2, e1, m3. */
char m1;
#include "a.h"
char m2;
#include <e.h>
char m3;
