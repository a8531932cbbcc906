/* Holds one global int, with no code that reads or writes it. */
int x;
