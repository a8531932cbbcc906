/* A complete small program: main() stores a character constant in a global. */
char c;
main() { c = 'A'; }
