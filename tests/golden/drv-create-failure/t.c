/* Holds one global int, named differently from the one in a.c. */
int y;
