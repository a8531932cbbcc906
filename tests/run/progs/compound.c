/* Compound assignments on globals, array elements and through a pointer.
   expect: a = 4
   expect: b = 254
   expect: c = 4
   expect: d = 28
   expect: e = 4
   expect: f = 48
   expect: g = 63
   expect: h = 240
   expect: k = 192
   expect: m = 25
   expect: arr = 33 15 */
char a, b, c, d, e, f, g, h, k, m;
char arr[2];
char *p;

main()
{
	a = 250;
	a += 10;
	b = 5;
	b -= 7;
	c = 20;
	c *= 13;
	d = 200;
	d /= 7;
	e = 200;
	e %= 7;
	f = 0xF0;
	f &= 0x3C;
	g = 0x0F;
	g |= 060;
	h = 255;
	h ^= 15;
	k = 3;
	k <<= 6;
	m = 200;
	m >>= 3;
	arr[1] = 10;
	arr[1] += 5;
	p = arr;
	*p = 3;
	*p *= 11;
}
