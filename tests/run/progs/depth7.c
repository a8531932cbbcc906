/* Seven function levels below main overflow the 8-level hardware stack
   when the deepest calls a run-time routine (f7's product calls _mul_ at
   every level): the static call-depth check refuses the program.
   expect: stop: does not assemble
   message: error: call depth 9 exceeds the hardware stack of 8 levels */
char r;
f7(a) char a; { return a * a; }
f6(a) char a; { return f7(a); }
f5(a) char a; { return f6(a); }
f4(a) char a; { return f5(a); }
f3(a) char a; { return f4(a); }
f2(a) char a; { return f3(a); }
f1(a) char a; { return f2(a); }
main() { r = f1(1); }
