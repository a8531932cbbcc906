/*
 * Gives the array three elements whatever X was before, since #undef drops any earlier definition
 * first.
 */
#undef X
#define X 3
char a[X];
