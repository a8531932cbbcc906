/* Relies on macros defined before this text is read: N sizes arr, and V and P form main's
   statement. */
int E x;
char arr[N];
#ifdef Q
/* Exists only when Q is defined, whatever its value, even empty. */
int q;
#endif
#ifdef NOPE
int nope;
#endif
int a, b;
main() { V P; }
