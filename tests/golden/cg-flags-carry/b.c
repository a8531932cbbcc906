/* Sets a global from f(), with no main() in the file. */
char x;
f() {
	x = 1;
}
