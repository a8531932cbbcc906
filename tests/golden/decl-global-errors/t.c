/* File-scope declarators with a repeated name, absent names, and sizes that are negative or a bare
   identifier. */
int x, x;
int neg[-3];
int [4], w;
char z, *;
char memory;
int f();
int sz[k];
