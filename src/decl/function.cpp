#include "zarvo.h"

namespace zarvo {

void newfunc() {}
void getarg([[maybe_unused]] int t) {}

}  // namespace zarvo
