// Definitions of the shared globals.
#include "zarvo.h"

namespace zarvo {

int aflag = 1, cflag = 0, sflag = 0, ctext = 0, TRACE = 0;
// errfile is cleared for each file; errs stays set for the run and decides the exit status.
int errs = 0, errfile = 0;
int M_lib = 0, S_lib = 0, G_lib = 0;

std::array<char, linesize> line{};
int lptr = 0;
std::array<char, linesize> mline{};
int mptr = 0;
std::string fname;
FILE* input = nullptr;
FILE* input2 = nullptr;
std::array<FILE*, maxincl> inclstk{};
int inclsp = 0;
int inputeof = 0;
int filestart = 0;
int linecnt = 0;
FILE* output = nullptr;
int cmode = 1;

int64_t errcnt = 0;  // 64 bits: the count of reports never wraps
int ncmp = 0;

int nxtlab = 0;
int litlab = 0;

std::array<Symbol, symtbsz> symtab{};
int glbptr = 0;
// dumpglbs starts here, so the reserved memory and stack entries below it get no storage.
int rglbptr = 0;
int locptr = loc_start;

std::array<char, macqsize> macq{};
int macptr = 0;
int macmark = 0;
// Holds the first macmark bytes of macq, which resetfile copies back so that one source's macros
// do not reach the next.
std::array<char, macqsize> macsave{};

int iflevel = 0, skiplevel = 0;

std::array<char, litabsz> litq{};
int16_t litptr = 0;
std::array<char, 2> quote{'"', 0};

int lastst = 0;
int16_t stkp = 0;
int fexitlab = 0;
int16_t argstk = 0, argtop = 0;
int16_t bodystkp = 0;
int bodylocptr = loc_start;

std::array<WsEntry, wsmax> ws{};
int wsptr = 0;
std::array<int16_t, swstsz> swstcase{};
std::array<int, swstsz> swstlab{};
int swstp = 0;

int nestdepth = 0;
int nestfull = 0;

// Must run before the options are read, since -D fills the macro pool emptied here.
void resetrun() {
    aflag = 1;
    cflag = sflag = ctext = TRACE = 0;
    errs = errfile = 0;
    M_lib = S_lib = G_lib = 0;
    macptr = macmark = 0;
    input = input2 = nullptr;
    output = nullptr;
    inclsp = 0;
    inputeof = 0;
    filestart = 0;
    cmode = 1;
    errcnt = 0;
    // A rejected -D reports before any line is read, and doerror would print an earlier run's
    // text.
    line[0] = 0;
    lptr = 0;
}

}  // namespace zarvo
