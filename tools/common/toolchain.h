// What zarvo-as and zarvo-run share: files, child processes, the private
// work folder, signals and putting outputs in place.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarvo::tools {

// Reads a whole file; false with errno set when it cannot (a folder is
// EISDIR).
bool readfile(const std::string& path, std::string& text);
bool writefile(const std::string& path, const std::string& text);

// "dir/prog.s" -> "dir/prog"
std::string stem(const std::string& path);
std::string dirof(const std::string& path);
std::string basenameof(const std::string& path);
std::string absolutepath(const std::string& path);

bool exists(const std::string& path);
// True when both paths name the same existing file (device and inode).
bool samefile(const std::string& a, const std::string& b);

// Finds an executable on PATH; empty when there is none.
std::string findonpath(const std::string& name);

// Strict number parsing for option values: decimal digits only, in range.
bool parsenumber(const std::string& s, long lo, long hi, long& value);

// Milliseconds of a monotonic clock.
long long nowms();

// SIGINT, SIGTERM and SIGHUP end the running child's process group,
// remove the work folder and staged files and end the program with status
// 128 + signal. Call once at the start of main.
void installsignals();

// The main of a tool: installsignals(), then run(argc, argv). An exception
// out of run is said once as an internal error and ends with `internal`;
// standard output that could not be written in full (the results, a help
// text) is said once and ends with `lost`. Otherwise run's status.
struct ToolMain {
    const char* name;      // "zarvo-run"
    const char* output;    // what standard output holds: "the results"
    int internal, lost;    // the statuses
};
int toolmain(const ToolMain& tool, int (*run)(int, char**), int argc, char** argv);

// In a child process forked to do part of the program's work: its own
// SIGCHLD pipe (so that its waits do not take the parent's wake-ups) and
// nothing of the parent's to clean up on a signal. It ends when the
// parent does.
void afterfork();

// A private folder (mkdtemp under $TMPDIR or /tmp) for the intermediates,
// removed with everything in it when the object goes, or on a signal.
// One per program.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The path of `name` inside the folder (remembered for the signal handler).
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

// runprocess's status for a child that could not be started (the shell's).
constexpr int notstarted = 127;

// Runs argv in `cwd` (empty: ours) with stdin from the null device and
// stdout and stderr into `log`. Kills its process group after `timeoutms`
// (0: no limit). Returns the exit status, notstarted when it could not be
// started, or -1 when it died by a signal or timed out.
int runprocess(const std::vector<std::string>& argv, const std::string& log, int timeoutms,
               bool& timedout, const std::string& cwd = "");

// Directory holding the running program.
std::string selfdir(const char* argv0);

// Copies each (from, to) pair beside its destination under a temporary
// name, then, holding a lock on the input `lock` (runs on one input take
// turns), removes the `remove` paths and renames all of them into place;
// the last destination goes first, so that while it is present the others
// are of its run. On any failure nothing is renamed and the staged copies
// are removed. Says the failure. With no files it only removes, under the
// lock: a failed build clears the outputs another run may have put there.
bool install(const std::vector<std::pair<std::string, std::string>>& files, const char* tool,
             const std::string& lock = "", const std::vector<std::string>& remove = {});

// The kept intermediate `path`, or, when that is the input itself, the
// input's name with `ext` added ("q.asm" -> "q.asm.asm"), with a note.
std::string keptname(const std::string& path, const std::string& input, const char* ext,
                     const char* tool);

}  // namespace zarvo::tools
