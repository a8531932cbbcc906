/* Supplies a single int under a different name from a.c's, so the two can coexist. */
int b;
