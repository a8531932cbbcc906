/* Every statement kind; nested loops with break and continue.
   expect: w = 5
   expect: d = 3
   expect: f = 10
   expect: nest = 12
   expect: e = 2
   expect: result: 7 */
char w, d, f, nest, e;

main()
{
	char i, j;
	i = 0;
	while (i < 5)
		w = ++i;
	do
		d++;
	while (d < 3);
	for (i = 0; i < 5; i++)
		f += i;
	for (i = 0; i < 10; i++) {
		if (i == 6)
			break;
		if (i & 1)
			continue;
		for (j = 0; ; j++) {
			if (j == 4)
				break;
			nest++;
		}
	}
	if (nest == 12)
		e = 1;
	else
		e = 9;
	if (nest != 12)
		e = 9;
	else if (w == 5)
		e = e + 1;
	;
	{ }
	return 7;
}
