int x;
main() {
 x = 1;
 if (x) { x = 2; }
