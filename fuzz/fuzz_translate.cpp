// libFuzzer target: translates one input as a .s file, as zarvo-as does
// before it runs gpasm, once plain and once as the checked build (which
// adds the run-time call-depth counter to recursive programs).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "translate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The messages only slow the run down.
    static FILE* sink = std::fopen("/dev/null", "w");
    if (!sink) std::abort();
    std::string text(reinterpret_cast<const char*>(data), size);
    for (bool checked : {false, true}) {
        zarvo::tools::AsOptions opt;
        opt.checked = checked;
        zarvo::tools::Translation out;
        bool ok = zarvo::tools::translate("fuzz.s", text, opt, out, sink);
        // Every output line is tagged with its source line, and success
        // means no error was counted.
        size_t lines = 0;
        for (char c : out.text) lines += c == '\n';
        if (lines != out.srcline.size() || ok != (out.errors == 0)) std::abort();
    }
    return 0;
}
