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

// The functions on a cycle of calls (Tarjan's strongly connected
// components, without recursion: a program may have very long chains).
std::set<std::string> oncycle(const Graph& calls) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onstack, out;
    int next = 0;
    struct Frame {
        std::string f;
        std::vector<std::string> succ;
        size_t at = 0;
    };
    auto succs = [&](const std::string& f) {
        auto it = calls.find(f);
        return it == calls.end() ? std::vector<std::string>{}
                                 : std::vector<std::string>(it->second.begin(), it->second.end());
    };
    for (const auto& [root, gs] : calls) {
        if (index.count(root)) continue;
        std::vector<Frame> walk{{root, succs(root)}};
        index[root] = low[root] = next++;
        stack.push_back(root);
        onstack.insert(root);
        while (!walk.empty()) {
            Frame& w = walk.back();
            if (w.at < w.succ.size()) {
                std::string g = w.succ[w.at++];
                if (g == w.f) out.insert(g);
                if (!index.count(g)) {
                    index[g] = low[g] = next++;
                    stack.push_back(g);
                    onstack.insert(g);
                    walk.push_back({g, succs(g)});
                } else if (onstack.count(g)) low[w.f] = std::min(low[w.f], index[g]);
                continue;
            }
            std::string f = w.f;
            walk.pop_back();
            if (!walk.empty()) low[walk.back().f] = std::min(low[walk.back().f], low[f]);
            if (low[f] != index[f]) continue;
            std::vector<std::string> comp;
            for (;;) {
                std::string g = stack.back();
                stack.pop_back();
                onstack.erase(g);
                comp.push_back(g);
                if (g == f) break;
            }
            if (comp.size() > 1) out.insert(comp.begin(), comp.end());
        }
    }
    return out;
}

Graph callgraph(const std::map<std::string, FrameFn>& fns) {
    Graph calls;
    for (const auto& [f, fn] : fns)
        for (const auto& g : fn.callees) calls[f].insert(g);
    return calls;
}

}  // namespace

FramePlan planframes(const std::map<std::string, FrameFn>& fns) {
    Graph calls = callgraph(fns);
    std::map<std::string, std::set<std::string>> callers;
    for (const auto& [f, gs] : calls)
        for (const auto& g : gs) callers[g].insert(f);
    const std::string mainf = dialect::entry_label, isrf = handler_label;
    std::set<std::string> frommain = reach(calls, mainf), fromisr = reach(calls, isrf);
    frommain.insert(mainf);
    bool hasisr = fns.count(isrf) != 0;
    if (hasisr) fromisr.insert(isrf);
    std::set<std::string> on, recursive = oncycle(calls);
    for (const auto& [f, fn] : fns) {
        if (!fn.eligible || fn.addressed || f.empty()) continue;
        if (recursive.count(f)) continue;
        if (hasisr && frommain.count(f) && fromisr.count(f)) continue;  // both sides
        on.insert(f);
    }
    for (;;) {
        // Every caller must have a frame of its own for the arguments to go
        // straight into the callee's.
        std::vector<std::string> todo(on.begin(), on.end());
        while (!todo.empty()) {
            std::string f = todo.back();
            todo.pop_back();
            if (!on.count(f)) continue;
            bool ok = true;
            for (const auto& p : callers[f]) ok &= on.count(p) != 0;
            if (ok) continue;
            on.erase(f);
            for (const auto& g : calls[f]) todo.push_back(g);
        }
        // The plan counts depth down from the top of the block, as the
        // software stack grows. Edges "outer -> deeper", each with the
        // bytes at the top of the outer frame the deeper one must stay
        // below.
        std::map<std::string, std::map<std::string, int>> deeper;
        std::map<std::string, int> indeg;
        for (const auto& f : on) indeg[f];
        auto edge = [&](const std::string& a, const std::string& b, int bytes) {
            if (!on.count(a) || !on.count(b)) return;
            auto [it, fresh] = deeper[a].emplace(b, bytes);
            if (fresh) ++indeg[b];
            else it->second = std::max(it->second, bytes);
        };
        for (const auto& f : on) {
            const FrameFn& fn = fns.at(f);
            // A callee below the caller's arguments and the own bytes live
            // at its calls (all of them when the layout did not say).
            for (const auto& g : calls[f]) {
                auto l = fn.live.find(g);
                edge(f, g, fn.args + (l != fn.live.end() ? l->second : fn.own));
            }
            for (const auto& h : fn.pending) edge(f, h, fn.args);
            // The handler can interrupt any point of main's side.
            if (hasisr && f != isrf && frommain.count(f)) edge(f, isrf, fn.args + fn.own);
        }
        std::vector<std::string> order, ready;
        for (const auto& [f, n] : indeg)
            if (n == 0) ready.push_back(f);
        while (!ready.empty()) {
            std::string f = ready.back();
            ready.pop_back();
            order.push_back(f);
            for (const auto& [g, bytes] : deeper[f])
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
        std::map<std::string, int> depth;
        FramePlan plan;
        for (const auto& f : order) depth[f] = 0;
        for (const auto& f : order) {
            int b = depth[f];
            plan.total = std::max(plan.total, b + fns.at(f).own + fns.at(f).args);
            for (const auto& [g, bytes] : deeper[f]) depth[g] = std::max(depth[g], b + bytes);
        }
        // Depth to address: a frame's top byte lies `depth` bytes below
        // the block's end.
        for (const auto& [f, b] : depth) {
            const FrameFn& fn = fns.at(f);
            plan.base[f] = plan.total - b - fn.own - fn.args;
            plan.origin[f] = fn.own;
        }
        return plan;
    }
}

// Both ways, RAM is the block plus the software stack at its deepest. A
// chain of calls from main_ (or isr_) holds on the software stack the
// depths at its calls, sw, and in the compiled way only the arguments
// pushed for callees that keep the stack, real; a chain ends at the peak
// of a compiled function or at a callee that keeps the stack, which takes
// the same U bytes both ways (its code is the same), however many. So the
// block of `total` bytes costs nothing when
//   total + real + U <= sw + U   on every chain to a function that keeps
//                                the stack (total <= sw - real, least M),
//   total + real <= sw           on the chains that end in compiled code,
//                                taken as total <= G - R: G their most sw,
//                                R their most real,
// that is total <= min(G - R, M), and with a handler the sum of the two
// sides' (an interrupt can come at the deepest point of main's). A side
// whose root keeps the stack gives 0. Calls from code outside the
// functions run anywhere: then no.
bool framesfit(const std::map<std::string, FrameFn>& fns, const FramePlan& plan) {
    if (auto it = fns.find(""); it != fns.end() && !it->second.callees.empty()) return false;
    constexpr int none = 1 << 20;   // no chain of the kind
    struct Worst {
        int g = 0, r = 0, m = none;
    };
    std::map<std::string, Worst> worst;
    // Callees first: no compiled function is recursive, so the order exists.
    auto side = [&](const std::string& root) {
        std::vector<std::pair<std::string, bool>> todo{{root, false}};
        while (!todo.empty()) {
            auto [f, after] = todo.back();
            todo.pop_back();
            if (worst.count(f)) continue;
            const FrameFn& fn = fns.at(f);
            if (!after) {
                todo.push_back({f, true});
                for (const auto& c : fn.calls)
                    if (plan.compiled(c.callee) && !worst.count(c.callee)) todo.push_back({c.callee, false});
                continue;
            }
            Worst w;
            w.g = fn.peak;
            for (const auto& c : fn.calls) {
                int real = plan.compiled(c.callee) ? 0 : c.args;
                for (const auto& [h, n] : c.waiting)
                    if (!plan.compiled(h)) real += n;
                if (!plan.compiled(c.callee)) {
                    w.m = std::min(w.m, c.depth - real);
                    continue;
                }
                const Worst& v = worst.at(c.callee);
                w.g = std::max(w.g, c.depth + v.g);
                w.r = std::max(w.r, real + v.r);
                if (v.m < none) w.m = std::min(w.m, c.depth - real + v.m);
            }
            worst[f] = w;
        }
        const Worst& w = worst.at(root);
        return std::min(w.g - w.r, w.m);
    };
    int room = 0;
    for (const std::string r : {dialect::entry_label, handler_label})
        if (fns.count(r) && plan.compiled(r)) room += side(r);
    return plan.total <= room;
}

}  // namespace zarvo::tools
