/* Returns from inside blocks, loops and switches while their locals are in scope. */
char g;
f()
{
	int a;
	if (g) return 1;
	if (g) {
		int b;
		return b;
	}
	while (g) {
		char c;
		if (c) return;
		{
			int d;
			return d;
		}
	}
	switch (g) {
		int e;
	case 1:
		return e;
	}
	return a;
}
h()
{
	if (g) {
		int x;
		return;
	}
}
