int x;
int y; /* never closed
int z;
