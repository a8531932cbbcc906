/* Applies sizeof to locals, parameters and a global, with arrays and pointers among them. */
int g[6];
f(a, p, arr)
int a;
char *p;
int arr[];
{
	char c;
	int s[7];
	char *q;
	int x;
	x = sizeof(c);
	x = sizeof(s);
	x = sizeof(q);
	x = sizeof(a);
	x = sizeof(p);
	/* An array parameter is really a pointer, so this gives a pointer's size. */
	x = sizeof(arr);
	x = sizeof(g);
}
