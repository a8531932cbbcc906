/* Takes the remainder of two global chars and stores it over the dividend. */
char a, b;
main() {
	a = a % b;
}
