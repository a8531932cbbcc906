/* Sizes an array through a long macro name, then uses two long identifiers. */
#define longnamexyz 3
int a[longnamexyz];
int abcdefghijk;
/* This name and the global above agree in their first eight letters, abcdefgh. */
main() { abcdefghzz = 1; }
