#include "zarvo.h"

namespace zarvo {

int openin([[maybe_unused]] const char* name) { return {}; }
int openout() { return {}; }
void outfname([[maybe_unused]] std::string& name) {}
int checkname([[maybe_unused]] const std::string& name) { return {}; }
void kill() {}
void finline() {}
int ch() { return {}; }
int nch() { return {}; }
int gch() { return {}; }
int inchar() { return {}; }
int inbyte() { return {}; }
void pl([[maybe_unused]] const char* text) {}

}  // namespace zarvo
