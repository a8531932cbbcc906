// The plan of the compiled stack: the call graph, the functions that keep
// the software stack, and the overlay of the others' frames (frames.h).
#include "frames.h"

#include "dialect.h"
#include "names.h"

#include <vector>

namespace zarvo::tools {

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Everything reachable from `f` by one call or more.
std::set<std::string> reach(const Graph& calls, const std::string& f) {
    std::set<std::string> seen;
    std::vector<std::string> todo;
    if (auto it = calls.find(f); it != calls.end()) todo.assign(it->second.begin(), it->second.end());
    while (!todo.empty()) {
        std::string g = todo.back();
        todo.pop_back();
        if (!seen.insert(g).second) continue;
        if (auto it = calls.find(g); it != calls.end())
            for (const auto& h : it->second) todo.push_back(h);
    }
    return seen;
}

}  // namespace

FramePlan planframes(const std::map<std::string, FrameFn>& fns) {
    Graph calls;
    std::map<std::string, std::set<std::string>> callers;
    for (const auto& [f, fn] : fns)
        for (const auto& g : fn.callees) {
            calls[f].insert(g);
            callers[g].insert(f);
        }
    const std::string mainf = dialect::entry_label, isrf = handler_label;
    std::set<std::string> frommain = reach(calls, mainf), fromisr = reach(calls, isrf);
    frommain.insert(mainf);
    bool hasisr = fns.count(isrf) != 0;
    if (hasisr) fromisr.insert(isrf);
    std::set<std::string> on;
    for (const auto& [f, fn] : fns) {
        if (!fn.eligible || fn.addressed || f.empty()) continue;
        if (reach(calls, f).count(f)) continue;                    // recursive
        if (hasisr && frommain.count(f) && fromisr.count(f)) continue;  // both sides
        on.insert(f);
    }
    for (;;) {
        // Every caller must have a frame of its own for the arguments to go
        // straight into the callee's.
        bool changed = true;
        while (changed) {
            changed = false;
            for (auto it = on.begin(); it != on.end();) {
                bool ok = true;
                for (const auto& p : callers[*it]) ok &= on.count(p) != 0;
                if (ok) ++it;
                else it = on.erase(it), changed = true;
            }
        }
        // Edges "below -> above".
        Graph above;
        std::map<std::string, int> indeg;
        for (const auto& f : on) indeg[f];
        auto edge = [&](const std::string& a, const std::string& b) {
            if (on.count(a) && on.count(b) && above[a].insert(b).second) ++indeg[b];
        };
        for (const auto& f : on) {
            for (const auto& g : calls[f]) edge(f, g);
            for (const auto& h : fns.at(f).pending) edge(f, h);
            if (hasisr && f != isrf && frommain.count(f)) edge(f, isrf);
        }
        std::vector<std::string> order, ready;
        for (const auto& [f, n] : indeg)
            if (n == 0) ready.push_back(f);
        while (!ready.empty()) {
            std::string f = ready.back();
            ready.pop_back();
            order.push_back(f);
            for (const auto& g : above[f])
                if (--indeg[g] == 0) ready.push_back(g);
        }
        if (order.size() < on.size()) {
            // A cycle through a waiting argument (f(a, g()) where g calls
            // f): the function whose arguments wait keeps the stack.
            std::string drop;
            for (const auto& [f, n] : indeg)
                if (n > 0 && drop.empty() && !fns.at(f).pending.empty()) drop = f;
            for (const auto& [f, n] : indeg)
                if (n > 0 && drop.empty()) drop = f;
            on.erase(drop);
            continue;
        }
        FramePlan plan;
        for (const auto& f : order) plan.base[f] = 0;
        for (const auto& f : order) {
            int top = plan.base[f] + fns.at(f).own + fns.at(f).args;
            plan.total = std::max(plan.total, top);
            for (const auto& g : above[f]) plan.base[g] = std::max(plan.base[g], top);
        }
        return plan;
    }
}

}  // namespace zarvo::tools
