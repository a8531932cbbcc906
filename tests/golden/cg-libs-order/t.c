/* Compares, shifts and multiplies two chars; with a = 2, b = 3 the shift leaves 0, so the product
   is 0. */
char a, b;
main() {
	if (a < b) a = a >> b;
	a = a * b;
}
