/* Sizes e1 by the macro defined just above it: two elements. */
#define E 2
char e1[E];
