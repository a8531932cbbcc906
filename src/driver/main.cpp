// Driver: the command line, the per-file sequence, the top-level parse
// loop, the string table, the global storage and the error summary.
#include "zarvo.h"
#include "dialect.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace zarvo {

namespace {

// Takes the option group `arg` (without its "-"); calls usage() on a bad
// letter or an empty -D.
void options(const char* arg) {
    for (const char* p = arg; *p; ++p) {
        switch (*p) {
        case 'A': case 'a': aflag = 0; break;
        case 'C': case 'c': cflag = 1; break;
        case 'R': TRACE = 1; break;
        case 'S': case 's': sflag = 1; break;
        case 'T': case 't': ctext = 1; break;
        case 'D': case 'd': {
            // The rest of the argument is the definition.
            std::string def(p + 1);
            if (def.empty()) usage();
            auto eq = def.find('=');
            if (eq != std::string::npos) def[eq] = '\t';
            if (def.size() > static_cast<size_t>(linemax)) def.resize(linemax);
            defmac(def.c_str());
            return;
        }
        default: usage();
        }
    }
}

// Keeps the command-line definitions so that each file starts from them.
void savemacros() {
    macmark = macptr;
    std::memcpy(macsave.data(), macq.data(), static_cast<size_t>(macmark));
}

void restoremacros() {
    std::memcpy(macq.data(), macsave.data(), static_cast<size_t>(macmark));
    macptr = macmark;
}

// Every per-file table and counter back to its start.
void resetfile() {
    glbptr = 0;
    locptr = loc_start;
    wsptr = 0;
    quote[1] = 0;
    lastst = 0;
    ncmp = 0;
    errcnt = 0;
    stkp = 0;
    litptr = 0;
    swstp = 0;
    skiplevel = 0;
    iflevel = 0;
    inclsp = 0;
    nestdepth = 0;
    nestfull = 0;
    inputeof = 0;
    restoremacros();
    input2 = nullptr;
    quote[0] = '"';
    cmode = 1;
    nxtlab = 0;
    litlab = getlabel();
}

void reserve(const char* name) { addglb(name, id_array, type_char, 0, stor_extern); }

// The predefined names: "end" stands for memory, and memory and stack are
// reserved arrays that no source may declare again (they stay out of the
// global storage: dumpglbs starts at rglbptr). etext and edata are the
// ends of the code and data, extern arrays the assembler provides; "short"
// is int. initmac adds the target system's names.
void predefine() {
    defmac("end\tmemory");
    reserve("memory");
    reserve("stack");
    rglbptr = glbptr;
    reserve("etext");
    reserve("edata");
    defmac("short\tint");
    initmac();
}

// Closes the source and any include file the parse left open.
void closein() {
    if (input2) std::fclose(input2);
    for (int k = 1; k < inclsp; ++k)
        if (inclstk[k]) std::fclose(inclstk[k]);
    input2 = nullptr;
    inclsp = 0;
    if (input) std::fclose(input);
    input = nullptr;
}

// True when the output name leads to the open source file (a link, or any
// other path to it): creating the output would empty the source.
bool outputissource(const std::string& out) {
    struct stat src{}, dst{};
    return fstat(fileno(input), &src) == 0 && stat(out.c_str(), &dst) == 0 &&
           src.st_dev == dst.st_dev && src.st_ino == dst.st_ino;
}

// Compiles one source file; returns 0 when it cannot be opened or created.
// A source whose output name is the source itself is refused and counts as
// a failed file.
int compile(const char* name) {
    if (!openin(name)) return 0;
    std::string out = fname;
    outfname(out);
    if (outputissource(out)) {
        pl((out + " is the same file as " + fname + ": not compiled").c_str());
        pl("");
        closein();
        errfile = 1;
        return 1;
    }
    if (!openout()) {
        closein();
        return 0;
    }
    resetfile();
    predefine();
    header();
    gtext();
    parse();
    closein();
    dumplits();
    gdata();
    dumpglbs();
    errorsummary();
    trailer();
    closeout();
    pl("");
    return 1;
}

// One quoted line of a printable run.
void litrun(int start, int end) {
    ot("retw '");
    for (int k = start; k < end; ++k) outbyte(litq[k] & 127);
    outbyte('\'');
    nl();
}

void litbyte(int c) {
    ot("retw ");
    outdec(c);
    nl();
}

// A byte that can stand between apostrophes.
bool quotable(int c) { return c >= 32 && c <= 126 && c != '\''; }

constexpr int litrunmax = 254;  // characters in one quoted line

// The run over the command line; returns the exit status.
int runfiles(int argc, char** argv) {
    resetrun();
    inittrace();
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) options(argv[i] + 1);
    savemacros();
    if (i >= argc) usage();
    for (; i < argc; ++i) {
        const char* name = argv[i];
        errfile = 0;
        if (ftypeof(name) == 'c') {
            if (!compile(name)) return 1;
            if (errfile) errs = 1;
        }
        if (!errfile && !sflag && !errs) errs = assemble(name) != 0;
    }
    if (!errs && !sflag && !cflag) errs = link() != 0;
    endtrace();
    return errs ? 1 : 0;
}

}  // namespace

// A console that could not be written lost reports and verdicts: the run
// then fails, and says so on the error stream.
int zmain(int argc, char** argv) {
    std::clearerr(stdout);
    int status = runfiles(argc, argv);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("Write failure on the console\n", stderr);
        status = 1;
    }
    return status;
}

[[noreturn]] void usage() {
    std::fputs("usage: zarvo [-R] [-DSYM[=VALUE]] files\n", stderr);
    std::exit(1);
}

int ftypeof(const char* name) {
    auto n = std::strlen(name);
    if (n < 2 || name[n - 2] != '.') return ' ';
    return static_cast<unsigned char>(name[n - 1]);
}

void parse() {
    while (!inputeof) {
        if (amatch("extern", 6))
            dodcls(stor_extern);
        else if (amatch("static", 6))
            dodcls(stor_static);
        else if (dodcls(stor_public))
            ;
        else if (match("#asm"))
            doasm();
        else if (match("#include"))
            doinclude();
        else if (match("#define"))
            dodefine();
        else if (match("#undef"))
            doundef();
        else
            newfunc();
        blanks();
    }
}

int dodcls(int stclass) {
    blanks();
    if (amatch("char", 4))
        declglb(type_char, stclass);
    else if (amatch("int", 3))
        declglb(type_int, stclass);
    else if (stclass == stor_public)
        return 0;
    else
        declglb(type_int, stclass);
    ns();
    return 1;
}

void FEvers() { outstr("\tFront End (PIC Ver 1.0 2/19/95)"); }

// The string table: one slot per pool byte. Printable runs are quoted
// (split every 254 characters), every other byte gets a line with its
// value, and each string ends with its "retw 0"; only the empty string
// writes an empty quoted run.
void dumplits() {
    if (litptr == 0) return;
    outstr("\n; Begin global string table\n");
    outlits("\n", dialect::string_table, "\n");
    ol("jmp PC+W");
    printlabel(litlab);
    col();
    int k = 0;
    bool strstart = true;
    while (k < litptr) {
        if (litq[k] == 0) {
            if (strstart) litrun(k, k);
            litbyte(0);
            ++k;
            strstart = true;
            continue;
        }
        strstart = false;
        int c = litq[k] & 127;
        if (!quotable(c)) {
            litbyte(c);
            ++k;
            continue;
        }
        int start = k;
        while (k < litptr && k - start < litrunmax && litq[k] != 0 && quotable(litq[k] & 127)) ++k;
        litrun(start, k);
    }
    // A pool cut short by its limit still closes its last string.
    if (!strstart) litbyte(0);
}

void dumpglbs() {
    for (int k = rglbptr; k < glbptr; ++k) {
        const Symbol* sym = &symtab[k];
        if (sym->ident == id_function) {
            fpubext(sym);
            continue;
        }
        ppubext(sym);
        if (sym->storage == stor_extern) continue;
        prefix();
        outstr(sym->name);
        col();
        defstorage();
        int size = glint(sym);
        if (sym->type == type_int || sym->ident == id_pointer) size *= intsize();
        onum(size);
        nl();
    }
}

void errorsummary() {
    if (ncmp) error("missing closing bracket");
    nl();
    comment();
    // The count in full: the 16-bit outdec would wrap it.
    char count[24];
    std::snprintf(count, sizeof count, "%lld", static_cast<long long>(errcnt));
    outstr(count);
    outlits(dialect::errors_tail);
    nl();
    if (errcnt) errfile = 1;
    comment();
    ot("literal pool:");
    outdec(litptr);
    nl();
    comment();
    ot("global pool:");
    outdec((glbptr - rglbptr) * symsiz);
    nl();
    comment();
    ot("Macro pool:");
    outdec(macptr);
    nl();
    pl(errcnt ? "Error(s)" : "No errors");
}

}  // namespace zarvo
