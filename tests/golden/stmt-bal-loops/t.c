/* Leaves loop bodies that declare locals by continue, break and their normal end. */
char g;
main()
{
	int n;
	while (g) {
		int a;
		char b;
		a = 1;
		if (g) continue;
		if (b) break;
	}
	do {
		int c;
		if (c) continue;
	} while (g);
	for (n = 0; n < 2; n++) {
		int d[3];
		if (g) continue;
		if (g) break;
		d[0] = n;
	}
}
