/* Points p at a two-letter string, then at an empty one, which is where it stays. */
char *p;
main() { p = "Hi"; p = ""; }
