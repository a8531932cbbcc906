// Loop stack and case table: the entries of the loops and switches being
// compiled, and the case values of the open switches.
#include "zarvo.h"

namespace zarvo {

// Pushes a copy of the entry; a 15th nested entry is refused.
void addwhile(const WsEntry* ptr) {
    if (wsptr >= wsmax) {
        error("too many active whiles");
        return;
    }
    ws[static_cast<size_t>(wsptr)] = *ptr;
    ++wsptr;
}

void delwhile() {
    if (readwhile() != nullptr) --wsptr;
}

WsEntry* readwhile() {
    if (wsptr <= 0) {
        error("no active do/for/while/switch");
        return nullptr;
    }
    return &ws[static_cast<size_t>(wsptr - 1)];
}

// Innermost loop entry, passing over switches.
WsEntry* findwhile() {
    for (int i = wsptr - 1; i >= 0; --i) {
        if (ws[static_cast<size_t>(i)].kind != ws_switch) return &ws[static_cast<size_t>(i)];
    }
    error("no active do/for/while");
    return nullptr;
}

// The top entry when it is a switch; a loop on top hides any switch below.
WsEntry* readswitch() {
    WsEntry* p = readwhile();
    if (p != nullptr && p->kind == ws_switch) return p;
    return nullptr;
}

// Enters a case value under a new label and writes the label here.
void addcase(int val) {
    if (swstp >= swstsz) {
        error("too many case labels");
        return;
    }
    int lab = getlabel();
    swstcase[static_cast<size_t>(swstp)] = wrap16(val);
    swstlab[static_cast<size_t>(swstp)] = lab;
    ++swstp;
    printlabel(lab);
    col();
    nl();
}

}  // namespace zarvo
