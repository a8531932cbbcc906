#include "zarvo.h"

namespace zarvo {

void expression([[maybe_unused]] int comma) {}
int heir1([[maybe_unused]] LValue* lval) { return {}; }
int heir1a([[maybe_unused]] LValue* lval) { return {}; }
int heir1b([[maybe_unused]] LValue* lval) { return {}; }
int heir1c([[maybe_unused]] LValue* lval) { return {}; }
int heir2([[maybe_unused]] LValue* lval) { return {}; }
int heir3([[maybe_unused]] LValue* lval) { return {}; }
int heir4([[maybe_unused]] LValue* lval) { return {}; }
int heir5([[maybe_unused]] LValue* lval) { return {}; }
int heir6([[maybe_unused]] LValue* lval) { return {}; }
int heir7([[maybe_unused]] LValue* lval) { return {}; }
int heir8([[maybe_unused]] LValue* lval) { return {}; }
int heir9([[maybe_unused]] LValue* lval) { return {}; }
int heir10([[maybe_unused]] LValue* lval) { return {}; }
int heir11([[maybe_unused]] LValue* lval) { return {}; }
int nestin() { return {}; }
void nestout() {}

}  // namespace zarvo
