#include "zarvo.h"

namespace zarvo {

int statement([[maybe_unused]] int func) { return {}; }
void compound([[maybe_unused]] int func) {}
void stst() {}
int stdecl() { return {}; }
int doldcls([[maybe_unused]] int stclass) { return {}; }
void doif() {}
void dowhile() {}
void dodo() {}
void dofor() {}
void doreturn() {}
void dobreak() {}
void docont() {}
void doswitch() {}
void docase() {}
void dodefault() {}
void dumpsw([[maybe_unused]] WsEntry* entry) {}

}  // namespace zarvo
