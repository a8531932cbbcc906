#include "zarvo.h"

namespace zarvo {

void comment() {}
void prefix() {}
void olprfix() {}
void col() {}
void header() {}
void initmac() {}
void gtext() {}
void gdata() {}
void prologue() {}
void trailer() {}
void defstorage() {}
void defbyte() {}
void defword() {}
void ppubext([[maybe_unused]] const Symbol* scptr) {}
void fpubext([[maybe_unused]] const Symbol* scptr) {}
const char* inclib() { return {}; }
int assemble([[maybe_unused]] const char* s) { return {}; }
int link() { return {}; }
void inittrace() {}
void endtrace() {}
int intsize() { return {}; }
int byteoff() { return {}; }
int galign([[maybe_unused]] int t) { return {}; }
void getmem([[maybe_unused]] const Symbol* sym) {}
void getloc([[maybe_unused]] const Symbol* sym) {}
void putmem([[maybe_unused]] const Symbol* sym) {}
void putstk([[maybe_unused]] int typeobj) {}
void indirect([[maybe_unused]] int typeobj) {}
void swap() {}
void immed() {}
void immed_nopound() {}
void gpush() {}
void gpop() {}
void swapstk() {}
void gcall([[maybe_unused]] const char* sname) {}
void gret() {}
void callstk() {}
void jump([[maybe_unused]] int label) {}
void testjump([[maybe_unused]] int label, [[maybe_unused]] int ft) {}
int16_t modstk([[maybe_unused]] int newstkp) { return {}; }
void gjcase([[maybe_unused]] int label) {}
void outcase([[maybe_unused]] int typ, [[maybe_unused]] int value, [[maybe_unused]] int label) {}
void gnargs([[maybe_unused]] int d) {}
void gadd([[maybe_unused]] const LValue* lval, [[maybe_unused]] const LValue* lval2) {}
void gsub() {}
void gmult() {}
void gdiv() {}
void gmod() {}
void gor() {}
void gxor() {}
void gand() {}
void gasr() {}
void gasl() {}
void gneg() {}
void glneg() {}
void gcom() {}
void gbool() {}
void ginc([[maybe_unused]] const LValue* lval) {}
void gdec([[maybe_unused]] const LValue* lval) {}
void geq() {}
void gne() {}
void glt() {}
void gle() {}
void ggt() {}
void gge() {}
void gult() {}
void gule() {}
void gugt() {}
void guge() {}
void gaslint() {}
void gasrint() {}

}  // namespace zarvo
