/* Subtracts b and adds it back, so a ends at its starting value. */
char a, b;
main() {
	a = a - b;
	a = a + b;
}
