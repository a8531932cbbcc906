/* One global int, distinct in name from b.c's y. */
int x;
