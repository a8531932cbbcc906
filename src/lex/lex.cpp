#include "zarvo.h"

namespace zarvo {

void blanks() {}
int streq([[maybe_unused]] const char* str1, [[maybe_unused]] const char* str2) { return {}; }
int sstreq([[maybe_unused]] const char* str1) { return {}; }
int astreq([[maybe_unused]] const char* str1, [[maybe_unused]] const char* str2, [[maybe_unused]] int len) { return {}; }
int match([[maybe_unused]] const char* lit) { return {}; }
int amatch([[maybe_unused]] const char* lit, [[maybe_unused]] int len) { return {}; }
int alpha([[maybe_unused]] int c) { return {}; }
int numeric([[maybe_unused]] int c) { return {}; }
int an([[maybe_unused]] int c) { return {}; }
void ns() {}
void needbrack([[maybe_unused]] const char* str) {}
int endst() { return {}; }
void junk() {}

}  // namespace zarvo
