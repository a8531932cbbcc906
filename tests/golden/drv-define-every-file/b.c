/* The array takes the X in force here; the 4 defined below comes too late to size it. */
char b[X];
#define X 4
