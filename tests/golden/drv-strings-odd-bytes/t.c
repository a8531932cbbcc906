/* Points p at three string constants in turn, each with escapes or quotes inside. */
char *p;
main() {
 p = "\tit's\n";
 /* Four bytes with the terminator; string functions would stop after the first, at the embedded
    zero. */
 p = "a\0b";
 p = "~ \"q\" \\";
}
