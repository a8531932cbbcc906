/* One global char, the first of three files that each define a different one. */
char a;
