int a;
char b[3];
int 9q;
char c;
