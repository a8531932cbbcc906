/* a C file */
char x;
main() { x = 1; }
