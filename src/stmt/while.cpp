#include "zarvo.h"

namespace zarvo {

void addwhile([[maybe_unused]] const WsEntry* ptr) {}
void delwhile() {}
WsEntry* readwhile() { return {}; }
WsEntry* findwhile() { return {}; }
WsEntry* readswitch() { return {}; }
void addcase([[maybe_unused]] int val) {}

}  // namespace zarvo
