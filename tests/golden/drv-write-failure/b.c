/* One global int, distinct in name from t.c's x. */
int y;
