#include "zarvo.h"

namespace zarvo {

Symbol* findglb([[maybe_unused]] const char* sname) { return {}; }
Symbol* findloc([[maybe_unused]] const char* sname) { return {}; }
Symbol* addglb([[maybe_unused]] const char* sname, [[maybe_unused]] int id, [[maybe_unused]] int typ, [[maybe_unused]] int value, [[maybe_unused]] int stor) { return {}; }
Symbol* addloc([[maybe_unused]] const char* sname, [[maybe_unused]] int id, [[maybe_unused]] int typ, [[maybe_unused]] int value, [[maybe_unused]] int stclass) { return {}; }
int symname([[maybe_unused]] char* sname) { return {}; }
void illname() {}
void multidef([[maybe_unused]] const char* sname) {}
int16_t glint([[maybe_unused]] const Symbol* syment) { return {}; }
void declglb([[maybe_unused]] int typ, [[maybe_unused]] int stor) {}
void declloc([[maybe_unused]] int typ, [[maybe_unused]] int stclass) {}
int needsub() { return {}; }

}  // namespace zarvo
