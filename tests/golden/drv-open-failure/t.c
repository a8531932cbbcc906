/* A single global int, left without an initializer. */
int x;
