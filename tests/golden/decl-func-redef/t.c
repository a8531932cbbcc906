/* Reuses names at file scope: v as variable and function, main with two bodies. */
int v;
/* h is called here before its definition, so it is taken as returning int. */
g() { h(); }
h() { }
main() { }
main() { }
v() { }
