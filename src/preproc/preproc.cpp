#include "zarvo.h"

namespace zarvo {

void preprocess() {}
int ifline() { return {}; }
void doifdef([[maybe_unused]] int ifdef) {}
void noiferr() {}
int cpp() { return {}; }
int keepch([[maybe_unused]] int c) { return {}; }
void toggle([[maybe_unused]] int name, [[maybe_unused]] int onoff) {}
int putmac([[maybe_unused]] int c) { return {}; }
int findmac([[maybe_unused]] const char* sname) { return {}; }
void delmac([[maybe_unused]] int mp) {}
void addmac() {}
void defmac([[maybe_unused]] const char* s) {}
void dodefine() {}
void doundef() {}
void doinclude() {}
FILE* fixiname() { return {}; }
void doasm() {}

}  // namespace zarvo
