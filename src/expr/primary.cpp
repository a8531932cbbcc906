#include "zarvo.h"

namespace zarvo {

int primary([[maybe_unused]] LValue* lval) { return {}; }
int constant([[maybe_unused]] int16_t* val) { return {}; }
int number([[maybe_unused]] int16_t* val) { return {}; }
int pstr([[maybe_unused]] int16_t* val) { return {}; }
int qstr([[maybe_unused]] int16_t* val) { return {}; }
int spechar() { return {}; }
int dbltest([[maybe_unused]] const LValue* left, [[maybe_unused]] const LValue* right) { return {}; }
void result([[maybe_unused]] LValue* left, [[maybe_unused]] const LValue* right) {}
void callfunction([[maybe_unused]] Symbol* ptr) {}
void needlval() {}

}  // namespace zarvo
