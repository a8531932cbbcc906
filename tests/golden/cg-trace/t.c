/* Steps a global char down by one, written as a plain subtraction. */
char c;
main() {
	c = c - 1;
}
