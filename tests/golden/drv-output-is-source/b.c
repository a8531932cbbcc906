/* One global char whose name differs from those in a.c and c.c. */
char b;
