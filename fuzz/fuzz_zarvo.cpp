// libFuzzer target: compiles one input as a source file through the real
// driver, exactly as a run of `zarvo [options] file.c` would.
//
// An input whose first line is "//-LETTERS" runs with those option letters
// (for example "//-RT"), so the corpus reaches the trace and listing paths.
// Every run starts from the state of a fresh process: zmain resets the
// run-wide switches and the per-file tables itself. Each process works in
// a folder of its own under $TMPDIR (or /tmp) and removes it at exit.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "zarvo.h"

namespace {

// A long source name keeps the input from including its own output.
constexpr const char* srcname = "zarvo_fuzz_input_source.c";

// Include names holding a slash could reach device files that never end.
bool reaches_outside(const uint8_t* data, size_t size) {
    const char* key = "include";
    size_t klen = std::strlen(key);
    for (size_t i = 0; i + klen <= size; i++) {
        if (std::memcmp(data + i, key, klen) != 0) continue;
        for (size_t j = i + klen; j < size && data[j] != '\n'; j++)
            if (data[j] == '/' || data[j] == '\\') return true;
    }
    return false;
}

char workdir[4096];

void remove_workdir() {
    if (chdir("/") != 0) return;
    std::error_code ec;
    std::filesystem::remove_all(workdir, ec);
}

void enter_workdir() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* tmp = std::getenv("TMPDIR");
    if (tmp == nullptr || *tmp == 0) tmp = "/tmp";
    const int n = std::snprintf(workdir, sizeof workdir, "%s/zarvo-fuzz-XXXXXX", tmp);
    if (n < 0 || n >= static_cast<int>(sizeof workdir)) std::abort();
    if (!mkdtemp(workdir) || chdir(workdir) != 0) std::abort();
    std::atexit(remove_workdir);
    // The console copy of every report only slows the run down.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enter_workdir();
    if (reaches_outside(data, size)) return -1;

    std::string opts;
    if (size > 3 && std::memcmp(data, "//-", 3) == 0) {
        for (size_t i = 3; i < size && i < 12 && data[i] != '\n'; i++)
            opts += static_cast<char>(data[i]);
    }
    FILE* f = std::fopen(srcname, "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    std::string optarg = "-" + opts;
    char prog[] = "zarvo";
    char* argv[4] = {prog, nullptr, nullptr, nullptr};
    int argc = 1;
    // Option D needs something after it, and an unknown letter ends the
    // run through usage(): keep only letters that return to the caller.
    bool ok = !opts.empty();
    for (char c : opts)
        if (!std::strchr("AaCcRSsTt", c)) ok = false;
    if (ok) argv[argc++] = optarg.data();
    argv[argc++] = const_cast<char*>(srcname);
    zarvo::zmain(argc, argv);
    return 0;
}
