/* One global int and nothing that runs. */
int x;
