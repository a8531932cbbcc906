/* Turns a char into its own truth inverse: zero becomes 1, anything else 0. */
char a;
main() {
	a = !a;
}
