#include "zarvo.h"

namespace zarvo {

void error([[maybe_unused]] const char* ptr) {}
void doerror([[maybe_unused]] const char* ptr) {}

}  // namespace zarvo
