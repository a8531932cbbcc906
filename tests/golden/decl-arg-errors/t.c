f(a) { }
g(a b) int a, b; { }
h(1, a) int a; { }
i(a) int z; { }
j(a, a) int a; { }
k(a) int a, b; { }
l a) int a; { }
m(a) int *; { }
n(a, b) int a b; { }
o(a) char a[;
{ }
