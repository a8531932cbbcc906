/* Uses macros as array bounds after defining, undefining and defining them again. */
#define A 1
#define A 2
char a[A];
#define E
char e E;
#undef A
#undef never
#ifdef A
char no;
#endif
#define A 3
char b[A];
#define		9X 1
#define abcdefghijk 4
char c[abcdefghXYZ];
#undef abcdefghQQ
#ifndef abcdefgh
char d;
#endif
#define N 10 /* count */
char f[N];
