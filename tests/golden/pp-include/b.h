/* Puts the text of c.h between b1 and b2 through an indented include. */
char b1;
  #include "c.h"
char b2;
