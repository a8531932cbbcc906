/* Two global definitions, made part of whichever file includes this one. */
int a;
char b;
