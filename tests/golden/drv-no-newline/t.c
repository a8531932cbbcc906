/* Data only: an int and a two-element char array, with no function using them. */
int a;
char b[2];
