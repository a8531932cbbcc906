/* File-scope declarations with varied storage classes, array sizes and omitted types. */
int a;
char b[10];
extern int c;
static char d;
f() { }
/* The star belongs to p alone; n is a plain int. */
int m[5], *p, n;
extern char buf[];
extern int v[0];
int *q[4];
int e[], g[0];
char h[];
int;
static x;
extern y;
