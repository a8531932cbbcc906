/* Defines one global int and no function, so it supplies data only. */
int a;
