// Program entry: the whole run lives in zmain so that tests and the fuzzer
// can drive it inside one process.
#include "zarvo.h"

int main(int argc, char** argv) { return zarvo::zmain(argc, argv); }
