/* Declares one char in a header whose own name is long. */
char longer;
