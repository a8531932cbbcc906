// The gpasm step of zarvo-as and zarvo-run: the run-time library directory,
// gpasm run on the translation, its messages put back on the dialect's
// lines, and the symbols of its listing.
#include "gpasm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

#ifndef ZARVO_SOURCE_RUNTIME
#define ZARVO_SOURCE_RUNTIME ""
#endif

namespace zarvo::tools {

namespace {

bool isdir(const std::string& p) {
    struct stat s;
    return stat(p.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

}  // namespace

std::string runtimedir(const char* argv0, const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("ZARVO_RUNTIME"); env && *env) return env;
    std::string installed = selfdir(argv0) + "/../share/zarvo/runtime";
    if (isdir(installed)) return installed;
    return ZARVO_SOURCE_RUNTIME;
}

bool runtimeok(const std::string& dir, const AsOptions& opt) {
    const AsTarget* t = findtarget(opt.target);
    return t && isdir(dir) && exists(dir + "/" + t->file) && exists(dir + "/rt-end.inc");
}

namespace {

// Lines of a gpasm log, listing or image (a final CR stays; the image
// check removes it). The dialect has its own splitter in translate.cpp.
std::vector<std::string> splitlines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// One gpasm message: "file:N:Error[113]   text" (file and line may be missing).
struct GpasmMessage {
    std::string file, text;
    int line = 0;
    bool error = false;
};

GpasmMessage parsemessage(const std::string& msg) {
    GpasmMessage m;
    size_t c1 = msg.find(':');
    size_t c2 = c1 == std::string::npos ? c1 : msg.find(':', c1 + 1);
    std::string rest = msg;
    if (c2 != std::string::npos) {
        std::string num = msg.substr(c1 + 1, c2 - c1 - 1);
        if (!num.empty() && num.find_first_not_of("0123456789") == std::string::npos) {
            m.file = basenameof(msg.substr(0, c1));
            m.line = std::atoi(num.c_str());
            rest = msg.substr(c2 + 1);
        }
    }
    m.error = rest.find("Error") != std::string::npos && rest.find("Error") < 3;
    size_t close = rest.find(']');
    if (close != std::string::npos && close < 20 && rest.find('[') < close) rest = rest.substr(close + 1);
    m.text = rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
    return m;
}

// The dialect line of translated line n (1-based); lines the translator
// added map to the nearest dialect line before them, then after them.
// Messages about no line of ours ask for line pastend: the last one.
constexpr int pastend = 1 << 30;
int dialectline(const Translation& tr, int n) {
    int size = static_cast<int>(tr.srcline.size());
    if (n > size) n = size;
    for (int i = n - 1; i >= 0; --i)
        if (tr.srcline[i] > 0) return tr.srcline[i];
    for (int i = std::max(n, 0); i < size; ++i)
        if (tr.srcline[i] > 0) return tr.srcline[i];
    return tr.endline > 0 ? tr.endline : 1;
}

// The words the program occupies below the configuration area, from the
// listing's memory usage map ("0400 : X---...").
long programwords(const std::string& lst) {
    long words = 0;
    for (const auto& l : splitlines(lst)) {
        if (l.size() < 8 || l.compare(4, 3, " : ") != 0) continue;
        if (l.substr(0, 4).find_first_not_of("0123456789ABCDEF") != std::string::npos) continue;
        long addr = std::strtol(l.substr(0, 4).c_str(), nullptr, 16);
        if (addr >= 0x2000) continue;
        long k = 0;
        for (size_t i = 7; i < l.size(); ++i) {
            if (l[i] == ' ') continue;
            if (l[i] == 'X') words = std::max(words, addr + k + 1);
            ++k;
        }
    }
    return words;
}

int hexdigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// An INHX8M image is complete when every record is well formed with a
// correct checksum and the last one is the end record.
bool imagecomplete(const std::string& text) {
    auto lines = splitlines(text);
    if (lines.empty()) return false;
    for (auto& l : lines) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.size() < 11 || l[0] != ':' || l.size() % 2 == 0) return false;
        int sum = 0;
        for (size_t i = 1; i < l.size(); i += 2) {
            int hi = hexdigit(l[i]), lo = hexdigit(l[i + 1]);
            if (hi < 0 || lo < 0) return false;
            sum += hi * 16 + lo;
        }
        int count = hexdigit(l[1]) * 16 + hexdigit(l[2]);
        if ((sum & 0xFF) != 0 || l.size() != static_cast<size_t>(11 + 2 * count)) return false;
    }
    return lines.back() == ":00000001FF" && text.back() == '\n';
}

}  // namespace

bool assemble(const std::string& source, const Translation& tr, const AsOptions& opt,
              const std::string& rtdir, const WorkDir& work, const std::string& name,
              int timeoutms) {
    std::string gpasm = findonpath("gpasm");
    if (gpasm.empty()) {
        std::fprintf(stderr, "%s: error: gpasm not found (install gputils)\n", source.c_str());
        return false;
    }
    if (!runtimeok(rtdir, opt)) {
        std::fprintf(stderr, "%s: error: run-time library not found in %s\n", source.c_str(),
                     rtdir.c_str());
        return false;
    }
    std::string asmname = name + ".asm";
    std::string asmpath = work.file(asmname), log = work.file("gpasm.log");
    std::string hex = work.file(name + ".hex"), lst = work.file(name + ".lst");
    work.file(name + ".cod");
    work.file(name + ".err");
    if (!writefile(asmpath, tr.text)) {
        std::fprintf(stderr, "%s: error: cannot write %s\n", source.c_str(), asmpath.c_str());
        return false;
    }
    bool timedout;
    // INHX8M is the classic image format of 14-bit parts; -w 1 drops the
    // bank notes that native lines in inline assembler draw.
    std::vector<std::string> args = {gpasm, "-a", "inhx8m", "-w", "1", "-I", absolutepath(rtdir),
                                     "-o", name + ".hex", asmname};
    int rc = runprocess(args, log, timeoutms, timedout, work.path());
    std::string out;
    readfile(log, out);
    if (timedout) {
        std::fprintf(stderr, "%s: error: gpasm did not finish in time\n", source.c_str());
        return false;
    }
    std::vector<GpasmMessage> msgs;
    bool romover = false, ramover = false;
    for (const auto& l : splitlines(out)) {
        if (l.empty()) continue;
        msgs.push_back(parsemessage(l));
        romover |= l.find("program memory overflow") != std::string::npos;
        ramover |= l.find("RAM overflow") != std::string::npos;
    }
    // A program past 8K words also runs into the configuration word and the
    // image format's range before gpasm's own check: its size tells.
    auto sym = listingsymbols(lst);
    long words = sym.count("__rt_code_end") ? sym["__rt_code_end"] : -1;
    romover |= sym.count("__t_rom_words") && words > sym["__t_rom_words"];
    auto asmlines = splitlines(tr.text);
    bool failed = rc != 0;
    for (const auto& m : msgs) {
        // A memory overflow is said once below, without gpasm's range warnings.
        if ((romover || ramover) &&
            (m.text.find("exceeds maximum range") != std::string::npos ||
             m.text.find("memory overflow") != std::string::npos ||
             m.text.find("RAM overflow") != std::string::npos ||
             (romover && (m.text.find("Overwriting previous address") != std::string::npos ||
                          m.text.find("INHX32 required") != std::string::npos))))
            continue;
        const char* kind = m.error ? "error" : "warning";
        failed |= m.error;
        if (m.file == asmname && m.line >= 1 && m.line <= static_cast<int>(asmlines.size()))
            std::fprintf(stderr, "%s:%d: %s: %s\n    %s\n", source.c_str(),
                         dialectline(tr, m.line), kind, m.text.c_str(),
                         asmlines[m.line - 1].c_str());
        else if (!m.file.empty() && m.file != asmname)
            std::fprintf(stderr, "%s:%d: %s: %s (%s:%d)\n", source.c_str(), dialectline(tr, pastend),
                         kind, m.text.c_str(), m.file.c_str(), m.line);
        else
            std::fprintf(stderr, "%s:%d: %s: %s\n", source.c_str(), dialectline(tr, pastend), kind,
                         m.text.c_str());
    }
    if (romover || ramover) {
        failed = true;
        std::string text;
        readfile(lst, text);
        int at = dialectline(tr, pastend);
        if (words < 0) words = programwords(text);
        if (romover)
            std::fprintf(stderr,
                         "%s:%d: error: program memory overflow: the program needs %ld words; "
                         "the %s has %ld\n",
                         source.c_str(), at, words, opt.target.c_str(),
                         sym["__t_rom_words"]);
        if (ramover) {
            long first = sym["__t_ram_first"];
            long data = sym["__rt_data_end"] - first, stack = sym["__RT_MIN_STACK"];
            // The compiled frames lie last before the end of the data.
            long frames = sym.count("__frames_") ? sym["__rt_data_end"] - sym["__frames_"] : 0;
            std::string of = frames ? ", " + std::to_string(frames) + " of them compiled frames"
                                    : std::string();
            std::fprintf(stderr,
                         "%s:%d: error: RAM overflow: the program needs %ld bytes (%ld of data%s, "
                         "%ld for the stack); the %s has %ld\n",
                         source.c_str(), at, data + stack, data, of.c_str(), stack,
                         opt.target.c_str(), sym["__t_ram_end"] + 1 - first);
        }
    }
    if (rc != 0 && msgs.empty())
        std::fprintf(stderr, "%s: error: gpasm failed%s\n", source.c_str(),
                     rc == notstarted ? " to start" : "");
    if (failed) return false;
    std::string image;
    if (!readfile(hex, image) || !imagecomplete(image)) {
        std::fprintf(stderr, "%s: error: gpasm wrote an incomplete %s.hex\n", source.c_str(),
                     name.c_str());
        return false;
    }
    return true;
}

std::map<std::string, long> listingsymbols(const std::string& lstpath) {
    std::map<std::string, long> syms;
    std::string text;
    if (!readfile(lstpath, text)) return syms;
    size_t at = text.find("SYMBOL TABLE");
    if (at == std::string::npos) return syms;
    std::istringstream in(text.substr(at));
    std::string l;
    while (std::getline(in, l)) {
        std::istringstream f(l);
        std::string name, value, extra;
        if (!(f >> name >> value) || (f >> extra)) continue;
        if (value.size() != 8 || value.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            continue;
        syms[name] = std::strtol(value.c_str(), nullptr, 16);
    }
    return syms;
}

}  // namespace zarvo::tools
