/* Mixes six operators without parentheses; precedence groups them as (a + b) | ((~a & -b) ^ 1). */
char a, b;
main() {
	a = a + b | ~a & -b ^ 1;
}
