/* Takes sizeof of types, globals, parameters and locals; the array parameter arr is really a
   pointer. */
int g[6];
char cb[10];
int *gp;
f(a, p, arr)
int a;
char *p;
int arr[];
{
	char c;
	int s[7];
	char *q;
	static char st[3];
	int x;
	x = sizeof(int);
	x = sizeof(char);
	x = sizeof(c);
	x = sizeof(s);
	x = sizeof(q);
	x = sizeof(a);
	x = sizeof(p);
	x = sizeof(arr);
	x = sizeof(g);
	x = sizeof(cb);
	x = sizeof(gp);
	x = sizeof(st);
	x = sizeof(nothing);
	x = sizeof(5);
}
