/* Declares a global under the name a.c uses for a macro, then a declarator starting with a digit. */
int N;
int 9;
