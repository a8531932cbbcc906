#include "zarvo.h"

namespace zarvo {

int outbyte([[maybe_unused]] int c) { return {}; }
int outstr([[maybe_unused]] const char* ptr) { return {}; }
void tab() {}
void nl() {}
int ot([[maybe_unused]] const char* ptr) { return {}; }
void ol([[maybe_unused]] const char* ptr) {}
void outdec([[maybe_unused]] int number) {}
void onum([[maybe_unused]] int num) {}
int getlabel() { return {}; }
void printlabel([[maybe_unused]] int label) {}
void gnlabel([[maybe_unused]] int nlab) {}
void glabel([[maybe_unused]] const char* lab) {}
void rvalue([[maybe_unused]] LValue* lval) {}
void store([[maybe_unused]] LValue* lval) {}
void test([[maybe_unused]] int label, [[maybe_unused]] int ft) {}

}  // namespace zarvo
