/* One global char, completing the set begun in a.c and b.c. */
char c;
