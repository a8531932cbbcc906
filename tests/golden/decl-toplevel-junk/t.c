/* Two ordinary definitions with a line between them that begins with a number. */
int a;
123 abc;
main() { a = 1; }
