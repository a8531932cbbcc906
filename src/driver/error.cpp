// Error reports: the current line, a caret under the current position and
// the message, on the console and as comment lines in the output file.
#include "zarvo.h"

namespace zarvo {

void error(const char* ptr) {
    FILE* saved = output;
    // The console copy goes out whole, before anything else the console gets.
    outflush();
    output = stdout;
    doerror(ptr);
    outflush();
    output = saved;
    // Before the output file is open (a rejected -D) the console is all.
    if (saved) doerror(ptr);
    ++errcnt;
}

void doerror(const char* ptr) {
    comment();
    outstr(line.data());
    nl();
    comment();
    // Tabs under tabs keep the caret in place whatever the tab width.
    for (int k = 0; k < lptr && k < linemax; ++k) outbyte(line[k] == '\t' ? '\t' : ' ');
    outbyte('^');
    nl();
    comment();
    outstr("******  ");
    outstr(ptr);
    outstr("  ******");
    nl();
}

}  // namespace zarvo
