/* One function whose closing brace shares the last line with its only statement. */
int a;
main() {
 a = 1; }
