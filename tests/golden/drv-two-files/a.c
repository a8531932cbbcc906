#define N 5
int x;
/*$-C*/
char y[N];
