// The test file: lines to tokens, statements to typed tests.
#include "testfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "stimuli.h"
#include "translate.h"

namespace zarvo::tools::bench {

// Joins every setting that tells one build from another; the clock is left out, so tests that
// differ only in `hz` get equal keys. blink.c with the default settings gives
// "blink.c|16c84||O1|checked", where the empty field is the default config. A new setting that
// changes the build must be added here, or tests that need different builds would get the same
// key.
std::string Setting::key() const {
    return path + "|" + target + "|" + config + "|O" + std::to_string(optimize) +
           (checked ? "|checked" : "|unchecked");
}

// The spelling used in messages. Cmp::eq comes back as "=" even where the test file had "==",
// since both are read as the same operator.
const char* cmptext(Cmp c) {
    switch (c) {
    case Cmp::eq: return "=";
    case Cmp::ne: return "!=";
    case Cmp::lt: return "<";
    case Cmp::le: return "<=";
    case Cmp::gt: return ">";
    case Cmp::ge: return ">=";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new Cmp is not handled.
    return "?";
}

// `got` is the left operand and `want` the right: compare(5, Cmp::lt, 7) asks whether 5 < 7 and is
// true.
bool compare(long got, Cmp c, long want) {
    switch (c) {
    case Cmp::eq: return got == want;
    case Cmp::ne: return got != want;
    case Cmp::lt: return got < want;
    case Cmp::le: return got <= want;
    case Cmp::gt: return got > want;
    case Cmp::ge: return got >= want;
    }
    return false;
}

namespace {

// A token: a word, an operator, a comma, or a quoted string (kept with
// its quotes so that it cannot be taken for a word).
std::vector<std::string> tokens(const std::string& line, std::string& error) {
    // Each branch below consumes at least one character, which is what ends the loop. On an
    // unclosed string `error` is set and the list is empty, so the caller must look at `error`
    // before it takes an empty list for a blank line.
    std::vector<std::string> out;
    size_t k = 0;
    auto isop = [](char c) { return c == '=' || c == '<' || c == '>' || c == '!'; };
    while (k < line.size()) {
        char c = line[k];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++k;
        } else if (c == '#') {
            // Strings are consumed whole in the branch below, so a '#' inside quotes never gets
            // here and does not start a comment.
            break;
        } else if (c == '"') {
            // A backslash skips the character after it, so \" does not close the string. That step
            // can carry `e` one past the end of the line, which is why the test that follows is >=
            // and not ==.
            size_t e = k + 1;
            while (e < line.size() && line[e] != '"') e += line[e] == '\\' ? 2 : 1;
            if (e >= line.size()) {
                error = "a string is not closed";
                return {};
            }
            out.push_back(line.substr(k, e + 1 - k));
            k = e + 1;
        } else if (c == ',') {
            out.push_back(",");
            ++k;
        } else if (isop(c)) {
            // Neighbouring operator characters become one token, so ">=" arrives whole. A run that
            // is no operator, such as "=<", also stays whole and is refused later by
            // Reader::cmp().
            size_t e = k;
            while (e < line.size() && isop(line[e])) ++e;
            out.push_back(line.substr(k, e - k));
            k = e;
        } else if (line.compare(k, 2, "±") == 0 || line.compare(k, 2, "+-") == 0) {
            // Both spellings become "±", so the statements need to look for one form only. In
            // UTF-8 each of them takes two bytes, hence the fixed step of 2.
            out.push_back("±");
            k += 2;
        } else {
            // A word runs to the next character that could start another kind of token, so "x>=3"
            // splits into x, >= and 3 without spaces. Brackets and parentheses do not end a word:
            // "buf[2]" and "f()" stay single tokens, and the code that reads expectations relies
            // on that.
            size_t e = k;
            while (e < line.size() && !std::isspace(static_cast<unsigned char>(line[e])) &&
                   !isop(line[e]) && line[e] != ',' && line[e] != '"' && line[e] != '#' &&
                   line.compare(e, 2, "±") != 0)
                ++e;
            out.push_back(line.substr(k, e - k));
            k = e;
        }
    }
    return out;
}

bool isunit(const std::string& w) {
    static const std::set<std::string> units = {"cycles", "cycle", "s", "ms", "us", "µs", "ns"};
    return units.count(w) != 0;
}

// Looks at the first character only, so "2ms" and ".5" count as numbers, while "-1" does not. The
// full check is left to the parser of the value.
bool isnumber(const std::string& w) {
    return !w.empty() && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '.');
}

// The statement being read: its tokens and the position in them.
struct Reader {
    // A reference, so the token list must outlive the Reader; Parser::line() keeps both on its
    // stack. The reading methods return false after setting `error`, which lets callers chain them
    // with && and stop at the first failure.
    const std::vector<std::string>& t;
    size_t k = 0;
    double hz;
    std::string error;

    bool done() const { return k >= t.size(); }
    // Gives an empty string past the end, so callers can compare the next token without asking
    // done() first. No token is empty, so the two cases cannot be confused.
    const std::string& peek() const {
        static const std::string none;
        return k < t.size() ? t[k] : none;
    }
    // Consumes the token only when it matches, so a failed try costs nothing and optional words
    // can be tested one after another.
    bool word(const char* w) {
        if (peek() != w) return false;
        ++k;
        return true;
    }
    // Keeps the first message, which is the most specific one, and returns false so that a caller
    // can write `return fail(...)`.
    bool fail(const std::string& e) {
        if (error.empty()) error = e;
        return false;
    }
    bool need(const char* w) {
        if (word(w)) return true;
        return fail(std::string("expected '") + w + "'" +
                    (done() ? " at the end of the line" : ", not '" + peek() + "'"));
    }
    // A time: "2 ms", "2ms", "2000 cycles"; a bare number with `bare`.
    bool time(long& cycles, bool bare = false) {
        if (done()) return fail("expected a time (2 ms, 300 us, 1.5 s, 2000 cycles)");
        std::string text = t[k++];
        // The word after a number is its unit unless it is a word of the
        // statement; a wrong unit is named as such.
        static const std::set<std::string> words = {"at", "for", "bounce", "from", "to", "until",
            "every", "width", "duty", "high", "low", "baud", "end"};
        // Joins "2" and "ms" into "2 ms", but leaves "10 for" apart because `for` belongs to the
        // statement. A word such as "sec" is joined too, so that parsetime() gets to see it.
        // isunit() is asked first because "µs" starts with a byte that isalpha() does not accept
        // in the default C locale. A new statement word that may follow a time has to be added to
        // `words`.
        if (isnumber(text) && k < t.size() &&
            (isunit(t[k]) || (std::isalpha(static_cast<unsigned char>(t[k][0])) && !words.count(t[k]))))
            text += " " + t[k++];
        std::string e;
        if (!stim::parsetime(text, hz, bare, cycles, e)) return fail(e);
        return true;
    }
    // A time as a real number of cycles (a period need not be whole).
    bool duration(double& cycles) {
        long whole;
        // time() checks the form and moves `k`; its whole count is dropped. The value is then
        // computed again from the same one or two tokens, which are found between `at` and the new
        // `k`.
        size_t at = k;
        if (!time(whole, false)) return false;
        std::string text = t[at];
        if (at + 1 < k) text += " " + t[at + 1];
        double v = std::strtod(text.c_str(), nullptr);
        std::string unit = text.substr(text.find_first_not_of("0123456789.")) ;
        if (unit[0] == ' ') unit = unit.substr(1);
        // An instruction cycle is four clocks, hence hz / 4. At 4 MHz "104.17 us" gives 104.17 *
        // 1e-6 * 4e6 / 4 = 104.17 cycles, with the fraction kept. A value in cycles is taken as it
        // stands.
        cycles = unit == "s" ? v * hz / 4 : unit == "ms" ? v * 1e-3 * hz / 4
                 : unit == "us" || unit == "µs" ? v * 1e-6 * hz / 4
                 : unit == "ns" ? v * 1e-9 * hz / 4 : v;
        return true;
    }
    bool freq(double& f) {
        if (done()) return fail("expected a frequency (1 kHz, 4 MHz)");
        std::string text = t[k++];
        // The unit is joined only if it is one of these spellings; any other word stays as the
        // next token and is left for the statement to accept or refuse.
        if (isnumber(text) && k < t.size() &&
            (t[k] == "Hz" || t[k] == "kHz" || t[k] == "MHz" || t[k] == "hz" || t[k] == "khz" ||
             t[k] == "mhz"))
            text += " " + t[k++];
        std::string e;
        if (!stim::parsefreq(text, f, e)) return fail(e);
        return true;
    }
    // A whole number: decimal, 0x hex or a character 'A'.
    bool number(long& v, long lo, long hi, const char* what) {
        if (done()) return fail(std::string("expected ") + what);
        std::string w = t[k++];
        char* end = nullptr;
        // A quoted character gives its byte value, 'A' being 65. Going through unsigned char keeps
        // bytes above 127 positive, so they pass a range of 0 to 255.
        if (w.size() == 3 && w[0] == '\'' && w[2] == '\'') v = static_cast<unsigned char>(w[1]);
        else if (w.rfind("0x", 0) == 0 || w.rfind("0X", 0) == 0) {
            v = std::strtol(w.c_str() + 2, &end, 16);
            if (w.size() == 2 || *end) return fail("bad number '" + w + "'");
        } else {
            v = std::strtol(w.c_str(), &end, 10);
            // strtol() would accept a sign, so the first character must be a digit. The base is
            // fixed at 10, which makes "010" ten and not eight.
            if (w.empty() || *end || !std::isdigit(static_cast<unsigned char>(w[0])))
                return fail(std::string("expected ") + what + ", not '" + w + "'");
        }
        // Both ends are allowed. `v` has already been written at this point, so a caller must not
        // use it when the result is false.
        if (v < lo || v > hi)
            return fail(std::string(what) + " " + w + " is out of range (" + std::to_string(lo) +
                        " to " + std::to_string(hi) + ")");
        return true;
    }
    bool pin(int& p) {
        // `k` moves only once the name is known to be a pin, so the message can still quote the
        // token that was refused.
        int q = pins::pinbyname(peek());
        if (q < 0) return fail("expected a pin (RA0-RA4, RB0-RB7)" +
                               (done() ? std::string() : ", not '" + peek() + "'"));
        ++k;
        p = q;
        return true;
    }
    bool level(pins::Level& l) {
        std::string w = peek();
        if (w == "1" || w == "high") l = pins::Level::high;
        else if (w == "0" || w == "low") l = pins::Level::low;
        else if (w == "z") l = pins::Level::z;
        else return fail("expected a level (high, low, 1, 0 or z)");
        ++k;
        return true;
    }
    bool cmp(Cmp& c) {
        static const std::map<std::string, Cmp> ops = {{"=", Cmp::eq}, {"==", Cmp::eq},
            {"!=", Cmp::ne}, {"<", Cmp::lt}, {"<=", Cmp::le}, {">", Cmp::gt}, {">=", Cmp::ge}};
        auto it = ops.find(peek());
        if (it == ops.end()) return fail("expected a comparison (=, !=, <, <=, >, >=)");
        ++k;
        c = it->second;
        return true;
    }
    bool string(std::string& bytes) {
        // The token still has its quotes from tokens(); they are cut off here before the escapes
        // are resolved. A bare word is refused, even one with the same letters.
        const std::string& w = peek();
        if (w.size() < 2 || w[0] != '"') return fail("expected a quoted string");
        std::string e;
        if (!stim::unquote(w.substr(1, w.size() - 2), bytes, e)) return fail(e);
        ++k;
        return true;
    }
    // Called after a statement has been read: leftover tokens are an error, so a misspelt option
    // at the end of a line is reported and not ignored.
    bool end() {
        if (done()) return true;
        return fail("unexpected '" + peek() + "'");
    }
    // [from T] [to T] in any order.
    bool window(long& from, long& to) {
        // Either part may be missing and then keeps the caller's default; if one is given twice,
        // the last counts.
        for (;;) {
            if (word("from")) {
                if (!time(from)) return false;
            } else if (word("to")) {
                if (!time(to)) return false;
            } else break;
        }
        // A negative `to` means the end of the run, whose length may not be known yet, so only an
        // explicit end is compared with the start.
        if (to >= 0 && to <= from) return fail("the window ends before it starts");
        return true;
    }
};

// Lower-cases letters and digits and turns each run of other characters into one dash: "Blink: 2
// Hz!" becomes "blink-2-hz". A name without a letter or digit gives "test".
std::string slugof(const std::string& name) {
    std::string s;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) s += static_cast<char>(std::tolower(u));
        else if (!s.empty() && s.back() != '-') s += '-';
    }
    while (!s.empty() && s.back() == '-') s.pop_back();
    // The cut can fall right behind a dash, so trailing dashes are removed once more after it.
    // Names that agree in the first 40 characters of their slug end up equal, which Parser::line()
    // reports as a duplicate.
    if (s.size() > 40) s.resize(40);
    while (!s.empty() && s.back() == '-') s.pop_back();
    return s.empty() ? "test" : s;
}

// A test's inputs before they become drives: a square wave runs to the
// end of the run unless it is given an end, and `run` may come after it.
struct Square {
    int pin, line;
    // Both in cycles and possibly fractional: a 3 kHz wave at a 4 MHz clock has a period of 333.33
    // cycles.
    double period, high;
    // In cycles; a negative `until` stands for the end of the run and is resolved in finish().
    long from, until;
};

// Reads one line at a time and keeps two states: the settings in force, `set_`, and the test being
// built, `test_`. A `test` line copies the settings into the new test, the lines after it add
// inputs and expectations, and the next setting, the next `test` or the end of the text closes it
// through finish(). Errors are collected and reading goes on, so one pass can report several
// faulty lines.
class Parser {
public:
    Parser(const std::string& path, File& file, std::vector<std::string>& errors)
        : path_(path), file_(file), errors_(errors) {}

    void line(int n, const std::string& text) {
        std::string e;
        std::vector<std::string> t = tokens(text, e);
        if (!e.empty()) return error(n, e);
        if (t.empty()) return;
        // Starts at 1 because token 0 is the head word that selects the statement.
        Reader r{t, 1, set_.hz, ""};
        const std::string& head = t[0];
        bool ok;
        if (head == "program" || head == "chip" || head == "config" || head == "clock" ||
            head == "build") {
            // A setting closes the open test, so inputs and expectations written after it need a
            // new `test` line.
            finish();
            ok = setting(head, r, n);
        } else if (head == "test") {
            finish();
            // The name is taken from the raw line and not from the tokens, so its spacing and
            // punctuation survive. Since the head token is "test", the first match is the
            // statement word itself. Everything from the first '#' is cut, even where it stands
            // inside quotes.
            std::string name = text.substr(text.find("test") + 4);
            size_t hash = name.find('#');
            if (hash != std::string::npos) name.resize(hash);
            name.erase(0, name.find_first_not_of(" \t"));
            name.erase(name.find_last_not_of(" \t\r") + 1);
            if (name.empty()) return error(n, "a test needs a name: test NAME");
            if (set_.program.empty())
                return error(n, "test '" + name + "' has no program (put 'program FILE' before it)");
            Test t0;
            t0.name = name;
            t0.line = n;
            t0.set = set_;
            t0.slug = slugof(name);
            // finish() has already stored the previous test, so this compares with all earlier
            // ones. The slug names the files of a failed run, and two equal slugs would give the
            // same file names.
            for (const auto& other : file_.tests)
                if (other.slug == t0.slug)
                    return error(n, "test '" + name + "' has the name of the test at line " +
                                        std::to_string(other.line) + " (names must differ in their letters and digits)");
            // Done last: a refused `test` line leaves no test open, so its statements are not
            // added to the test before it. They are reported as standing outside a test.
            test_ = t0;
            intest_ = true;
            return;
        } else if (!intest_) {
            return error(n, "'" + head + "' belongs in a test (start one with 'test NAME')");
        } else if (head == "expect") {
            ok = expect(r, n, text);
        } else {
            ok = input(head, r, n);
        }
        // end() is asked only after success, because after a failure unread tokens are normal and
        // the first message is the one to show.
        if (!ok || !r.end()) error(n, r.error.empty() ? "bad statement" : r.error);
    }

    // Does the work that needs the whole test, above all its run length, since `run` may come
    // after the lines that depend on it. parse() has to call it once more after the last line,
    // because no statement follows to close the last test.
    void finish() {
        if (!intest_) return;
        // Makes a second call harmless: with `program` followed by `test`, both lines call
        // finish() but the test is stored once.
        intest_ = false;
        for (const auto& sq : squares_) {
            long until = sq.until < 0 ? test_.limit : sq.until;
            // Each period has two edges, so 100000 periods are 200000 edges. With the default run
            // of 10000000 cycles at 4 MHz, a 1 kHz wave has 10000 periods and passes, while 20 kHz
            // has 200000 and is refused. The max() keeps a tiny period from inflating the count.
            if ((until - sq.from) / std::max(1.0, sq.period) > 100000) {
                error(sq.line, "the square wave has more than 200000 edges in the run; give it an end (until TIME) or a shorter run");
                continue;
            }
            auto d = stim::square(sq.pin, sq.period, sq.high, sq.from, until);
            drives_.insert(drives_.end(), d.begin(), d.end());
        }
        squares_.clear();
        // The drives of all inputs were gathered in the order of the statements and are combined
        // here in one step. The buffers are emptied so that nothing carries over into the next
        // test.
        test_.drives = stim::merge(drives_);
        drives_.clear();
        if (test_.expects.empty()) error(test_.line, "test '" + test_.name + "' expects nothing");
        for (const auto& e : test_.expects) {
            // `at` is -1 when no time was given and `from` is 0 by default, so the larger one is
            // the time the expectation names, or 0. Cycles count from 0, so a time equal to the
            // limit is already outside the run.
            long t = std::max(e.at, e.from);
            if (t >= test_.limit)
                error(e.line, stim::attext(t, test_.set.hz) + " is not within the run (run " +
                                  stim::timetext(static_cast<double>(test_.limit), test_.set.hz) + ")");
        }
        for (const auto& [r, line] : resetlines_)
            if (r >= test_.limit)
                error(line, "a reset at " + stim::attext(r, test_.set.hz) + " is not within the run (run " +
                                stim::timetext(static_cast<double>(test_.limit), test_.set.hz) + ")");
        resetlines_.clear();
        // The test is stored even if errors were found in it; parse() then returns false.
        file_.tests.push_back(test_);
    }

private:
    void error(int n, const std::string& e) {
        errors_.push_back(path_ + ":" + std::to_string(n) + ": error: " + e);
    }

    bool setting(const std::string& head, Reader& r, int n) {
        if (head == "program") {
            if (r.done()) return r.fail("expected a file: program FILE.c");
            set_.program = r.t[r.k++];
            if (set_.program.size() < 3 || (set_.program.compare(set_.program.size() - 2, 2, ".c") != 0 &&
                                            set_.program.compare(set_.program.size() - 2, 2, ".s") != 0))
                return r.fail("a program is a .c or .s file, not '" + set_.program + "'");
            // `path` starts out equal to `program`. The build key uses `path`, while messages and
            // the check for a missing program use `program`.
            set_.path = set_.program;
            set_.line = n;
            return true;
        }
        if (head == "chip") {
            if (r.done()) return r.fail("expected a chip: " + targetnames());
            std::string c = r.t[r.k++];
            // Brings the name to the form the settings use, so "PIC16C84" is looked up and stored
            // as "16c84".
            for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (c.rfind("pic", 0) == 0) c = c.substr(3);
            if (!findtarget(c)) return r.fail("unknown chip '" + c + "' (use " + targetnames() + ")");
            set_.target = c;
            return true;
        }
        if (head == "config") {
            if (r.done()) return r.fail("expected a list: config osc=hs,wdt=off");
            std::string list;
            while (!r.done()) list += r.t[r.k++];
            // tokens() split the list at '=' and ',', so the loop above glues it together again
            // without spaces: "osc = hs, wdt=off" becomes "osc=hs,wdt=off". It is parsed here only
            // to report a mistake at its own line; the text is what gets stored.
            AsOptions as;
            std::string e;
            if (!parseconfig(list, as, e)) return r.fail(e);
            set_.config = list;
            return true;
        }
        if (head == "clock") {
            if (!r.freq(set_.hz)) return false;
            if (set_.hz > 20e6) return r.fail("a clock above 20 MHz is beyond these chips");
            return true;
        }
        // build: O0|O1|O2 and checked|unchecked.
        if (r.done()) return r.fail("expected O0, O1, O2, checked or unchecked");
        // Words may come in any order and in any number, and each changes only its own setting.
        // `build O2` therefore leaves an earlier `unchecked` in force.
        while (!r.done()) {
            std::string w = r.t[r.k];
            // The level is the last character, with or without the leading dash: '2' - '0' is 2.
            if (w == "O0" || w == "O1" || w == "O2" || w == "-O0" || w == "-O1" || w == "-O2")
                set_.optimize = w.back() - '0';
            else if (w == "checked") set_.checked = true;
            else if (w == "unchecked") set_.checked = false;
            else return r.fail("expected O0, O1, O2, checked or unchecked, not '" + w + "'");
            ++r.k;
        }
        return true;
    }

    // Times after "at": one or a list "at 10 ms, 200 ms".
    bool times(Reader& r, std::vector<long>& out) {
        do {
            long c;
            if (!r.time(c)) return false;
            out.push_back(c);
        } while (r.word(","));
        return true;
    }

    bool input(const std::string& head, Reader& r, int n) {
        // Times are converted at the clock the test took over when it started.
        r.hz = test_.set.hz;
        if (head == "run") {
            long c;
            if (!r.time(c)) return false;
            if (c < 2) return r.fail("a run is at least 2 cycles");
            test_.limit = c;
            return true;
        }
        if (head == "drive") {
            int pin;
            pins::Level l;
            long at = 0;
            if (!r.pin(pin) || !r.level(l)) return false;
            if (l == pins::Level::z) return r.fail("a pin is driven high or low");
            if (r.word("at") && !r.time(at)) return false;
            drives_.push_back({pin, l, at});
            return true;
        }
        if (head == "press") {
            int pin;
            pins::Level on = pins::Level::high;
            std::vector<long> at;
            long length = 0, bounce = 0;
            if (!r.pin(pin)) return false;
            if (r.word("low")) on = pins::Level::low;
            else r.word("high");
            if (!r.need("at") || !times(r, at)) return false;
            // A press lasts 50 ms unless `for` gives a length. The default is worked out here
            // because its count of cycles depends on the clock.
            length = stim::cyclesof(0.05, test_.set.hz);
            for (;;) {
                if (r.word("for")) {
                    if (!r.time(length)) return false;
                } else if (r.word("bounce")) {
                    if (!r.time(bounce)) return false;
                } else break;
            }
            if (length < 1) return r.fail("a press lasts at least a cycle");
            if (bounce * 2 > length)
                return r.fail("the bounce must be shorter than half the press");
            // The times may be written in any order; sorting lets the overlap check below compare
            // neighbours only.
            std::sort(at.begin(), at.end());
            for (size_t k = 1; k < at.size(); ++k)
                if (at[k] < at[k - 1] + length + bounce)
                    return r.fail("the presses overlap: one starts before the last has let go");
            // The pin rests at the opposite of the pressed level, so `press RB0 low` models a
            // button that pulls a high pin down.
            pins::Level idle = on == pins::Level::high ? pins::Level::low : pins::Level::high;
            for (long a : at) {
                auto d = stim::press(pin, idle, a, length, bounce);
                drives_.insert(drives_.end(), d.begin(), d.end());
            }
            return true;
        }
        if (head == "square") {
            Square sq{0, n, 0, 0, 0, -1};
            double f;
            if (!r.pin(sq.pin) || !r.freq(f)) return false;
            // The period in instruction cycles: 1 kHz at 4 MHz is 4000000 / 4 / 1000 = 1000. With
            // `duty 25` the high part below becomes 250.
            sq.period = test_.set.hz / 4 / f;
            double duty = 50;
            for (;;) {
                if (r.word("duty")) {
                    long d;
                    if (!r.number(d, 1, 99, "a duty in percent")) return false;
                    r.word("%");
                    duty = static_cast<double>(d);
                } else if (r.word("from")) {
                    if (!r.time(sq.from)) return false;
                } else if (r.word("until")) {
                    if (!r.time(sq.until)) return false;
                } else break;
            }
            if (sq.period < 2) return r.fail("the wave is faster than the instruction clock can see (a period under 2 cycles)");
            sq.high = sq.period * duty / 100;
            // Kept until finish() and not turned into drives here, because a wave without `until`
            // lasts as long as a run length that may still follow.
            squares_.push_back(sq);
            return true;
        }
        if (head == "pulses") {
            int pin;
            long count, width, from = 0;
            double every;
            pins::Level on = pins::Level::high;
            if (!r.pin(pin) || !r.number(count, 1, 100000, "a count of pulses") || !r.need("width") ||
                !r.time(width) || !r.need("every") || !r.duration(every))
                return false;
            for (;;) {
                if (r.word("from")) {
                    if (!r.time(from)) return false;
                } else if (r.word("low")) on = pins::Level::low;
                else if (r.word("high")) on = pins::Level::high;
                else break;
            }
            // If the width reached the spacing, a pulse would run into the next one and no edge
            // would be left between them. `every` may be fractional, `width` is whole.
            if (width < 1 || every <= static_cast<double>(width))
                return r.fail("a pulse is at least a cycle and shorter than the time between pulses");
            auto d = stim::pulses(pin, on == pins::Level::high ? pins::Level::low : pins::Level::high,
                                  count, width, every, from);
            drives_.insert(drives_.end(), d.begin(), d.end());
            return true;
        }
        if (head == "uart") {
            int pin;
            long baud, at = 0;
            std::string bytes;
            if (!r.pin(pin) || !r.number(baud, 1, 1000000, "a baud rate")) return false;
            r.word("baud");
            // Strings and single byte values can be mixed: "OK" 13 10 sends four bytes. The loop
            // stops at `at` or at the end of the line.
            while (!r.done() && r.peek() != "at") {
                std::string part;
                long b;
                if (r.peek()[0] == '"') {
                    if (!r.string(part)) return false;
                    bytes += part;
                } else if (r.number(b, 0, 255, "a byte or a quoted string")) bytes += static_cast<char>(b);
                else return false;
            }
            if (bytes.empty()) return r.fail("no bytes to send");
            if (r.word("at") && !r.time(at)) return false;
            // Cycles per bit, kept fractional: 9600 baud at 4 MHz is 1000000 / 9600 = 104.17. At
            // this clock 250000 baud is exactly 4 cycles and still accepted.
            double bit = test_.set.hz / 4 / static_cast<double>(baud);
            if (bit < 4) return r.fail("at this clock a bit of " + std::to_string(baud) + " baud is under 4 cycles");
            auto d = stim::uartsend(pin, bytes, bit, at);
            drives_.insert(drives_.end(), d.begin(), d.end());
            return true;
        }
        if (head == "eeprom") {
            long addr, v;
            if (!r.number(addr, 0, 255, "an EEPROM address") || !r.need("=")) return false;
            bool any = false;
            while (!r.done()) {
                if (!r.number(v, 0, 255, "a byte")) return false;
                // Bytes go to consecutive addresses, so `eeprom 16 = 1 2` sets 16 and 17. An
                // address given again in a later statement takes the later value.
                test_.eeprom[addr++] = static_cast<int>(v);
                any = true;
            }
            if (!any) return r.fail("expected the bytes: eeprom ADDR = V V ...");
            return true;
        }
        if (head == "reset") {
            std::vector<long> at;
            if (!r.need("at") || !times(r, at)) return false;
            for (long a : at) {
                if (a < 1) return r.fail("a reset comes after cycle 0");
                // The line is remembered with the cycle because Test::resets holds cycles only,
                // and finish() needs the line for its message.
                resetlines_.push_back({a, n});
            }
            test_.resets.insert(test_.resets.end(), at.begin(), at.end());
            return true;
        }
        return r.fail("unknown statement '" + head + "' (inputs: run, drive, press, square, pulses, uart, eeprom, reset; then expect)");
    }

    bool expect(Reader& r, int n, const std::string& text) {
        r.hz = test_.set.hz;
        Expect e;
        e.line = n;
        e.text = text.substr(text.find("expect") + 6);
        size_t hash = e.text.find('#');
        // The comment is cut from the quoted statement, but only if no quote stands before the
        // first '#'; after a quote, the '#' may belong to the string.
        if (hash != std::string::npos && e.text.find('"') > hash) e.text.resize(hash);
        e.text.erase(0, e.text.find_first_not_of(" \t"));
        e.text.erase(e.text.find_last_not_of(" \t\r") + 1);
        if (r.done()) return r.fail("expect what? (a global, a pin, stop, cycles, a function())");
        std::string w = r.t[r.k];
        bool ok = false;
        // The order of these tests decides what a word means: `stop`, `cycles`, a name ending in
        // "()" and pin names are taken first, and whatever remains is read as a value. A global
        // called `cycles` can therefore not be named in an expectation.
        if (w == "stop") {
            ++r.k;
            e.kind = Expect::Kind::stop;
            while (!r.done()) e.stop += (e.stop.empty() ? "" : " ") + r.t[r.k++];
            static const std::set<std::string> stops = {"halt", "fault", "cycle limit",
                "invalid register read", "timeout"};
            // The words were joined with single spaces, so the spacing in the file does not matter
            // when "cycle limit" is looked up.
            ok = stops.count(e.stop) || r.fail("expected a stop: halt, fault, cycle limit, invalid register read or timeout");
        } else if (w == "cycles") {
            ++r.k;
            e.kind = Expect::Kind::cycles;
            // The second argument lets a bare number pass as cycles, so `cycles < 2000` needs no
            // unit.
            ok = r.cmp(e.cmp) && r.time(e.value, true);
        } else if (w.size() > 2 && w.compare(w.size() - 2, 2, "()") == 0) {
            ++r.k;
            e.kind = Expect::Kind::takes;
            e.name = w.substr(0, w.size() - 2);
            ok = r.need("takes") && r.cmp(e.cmp) && r.time(e.value, true);
        } else if (pins::pinbyname(w) >= 0) {
            ok = pinexpect(r, e);
        } else {
            ok = valueexpect(r, e);
        }
        if (!ok) return false;
        test_.expects.push_back(e);
        return true;
    }

    bool pinexpect(Reader& r, Expect& e) {
        // The result can be ignored: expect() came here only after pinbyname() had accepted this
        // same token.
        r.pin(e.pin);
        std::string w = r.peek();
        if (w == "rises" || w == "falls" || w == "edges") {
            ++r.k;
            e.kind = Expect::Kind::count;
            e.what = w;
            return r.cmp(e.cmp) && r.number(e.value, 0, 1000000000, "a count") && r.window(e.from, e.to);
        }
        // `high` and `low` start two kinds of statement, and the word after them decides: "RB0
        // high for 1 ms" is an interval, "RB0 high at 5 ms" a level. The bounds check keeps the
        // look ahead inside the line.
        if (w == "period" || ((w == "high" || w == "low") && r.k + 1 < r.t.size() && r.t[r.k + 1] == "for")) {
            ++r.k;
            e.kind = Expect::Kind::interval;
            e.what = w;
            if (w != "period") r.need("for");
            if (!r.duration(e.target) || !r.need("±")) return false;
            size_t at = r.k;
            // A percentage may be one token, "0.1%", or two, "0.1 %"; anything else is read as a
            // time. For a target of 1000 cycles, 0.1% gives a tolerance of 1000 * 0.1 / 100 = 1
            // cycle.
            if (r.k < r.t.size() && r.t[r.k].size() > 1 && r.t[r.k].back() == '%') {
                double pct = std::strtod(r.t[r.k].c_str(), nullptr);
                ++r.k;
                e.tolerance = e.target * pct / 100;
            } else if (r.k + 1 < r.t.size() && r.t[r.k + 1] == "%") {
                double pct = std::strtod(r.t[r.k].c_str(), nullptr);
                r.k += 2;
                e.tolerance = e.target * pct / 100;
            } else if (!r.duration(e.tolerance)) return false;
            // Rebuilds the tolerance as written from its tokens, with a space before a unit but
            // none before '%': "2 us" and "0.1%".
            for (size_t k = at; k < r.k; ++k) e.tolerancetext += (k > at && r.t[k] != "%" ? " " : "") + r.t[k];
            return r.window(e.from, e.to);
        }
        if (w == "sends") {
            ++r.k;
            e.kind = Expect::Kind::uart;
            long baud;
            if (!r.string(e.bytes) || !r.need("at") || !r.number(baud, 1, 1000000, "a baud rate") ||
                !r.need("baud"))
                return false;
            e.baud = static_cast<double>(baud);
            if (test_.set.hz / 4 / e.baud < 4)
                return r.fail("at this clock a bit of " + std::to_string(baud) + " baud is under 4 cycles");
            return r.window(e.from, e.to);
        }
        // A level at a time: "RB0 high at 5 ms", "RB0 = 1 at 5 ms".
        e.kind = Expect::Kind::level;
        // Both words are optional and change nothing, so the result is dropped.
        r.word("=") || r.word("is");
        if (!r.level(e.level) || !r.need("at")) return false;
        // `end` leaves `at` at -1, which stands for the end of the run.
        return r.word("end") || r.time(e.at);
    }

    bool valueexpect(Reader& r, Expect& e) {
        std::string w = r.t[r.k++];
        e.kind = Expect::Kind::value;
        size_t open = w.find('[');
        // Without a bracket `open` is npos and substr() takes the whole word.
        e.name = w.substr(0, open);
        if (open != std::string::npos) {
            if (w.back() != ']') return r.fail("bad name '" + w + "' (use NAME or NAME[INDEX])");
            std::string idx = w.substr(open + 1, w.size() - open - 2);
            char* end = nullptr;
            // Base 0 accepts decimal and 0x forms and reads a leading 0 as octal, so [0x10] and
            // [16] name the same byte.
            e.index = std::strtol(idx.c_str(), &end, 0);
            if (idx.empty() || *end || e.index < 0 || e.index > 255)
                return r.fail("bad index '" + idx + "' in '" + w + "'");
            e.indexed = true;
        }
        // Register and global names share this form, so only the spelling is checked here. Stray
        // words and unknown statements also end up in this method, which is why the message lists
        // everything that may follow `expect`.
        bool name = !e.name.empty() && (std::isalpha(static_cast<unsigned char>(e.name[0])) || e.name[0] == '_');
        for (char c : e.name) name = name && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (!name) return r.fail("expect what? '" + w + "' is not a global, a register, a pin, stop, cycles or a function()");
        if (e.name == "eeprom" && !e.indexed) return r.fail("an EEPROM byte is eeprom[ADDRESS]");
        if (!r.cmp(e.cmp) || !r.number(e.value, 0, 255, "a byte value")) return false;
        if (r.word("at") && !r.time(e.at)) return false;
        return true;
    }

    std::string path_;
    File& file_;
    std::vector<std::string>& errors_;
    Setting set_;
    Test test_;
    bool intest_ = false;
    std::vector<pins::Drive> drives_;
    std::vector<Square> squares_;
    std::vector<std::pair<long, int>> resetlines_;   // each reset's cycle and line
};

}  // namespace

bool parse(const std::string& path, const std::string& text, File& file,
           std::vector<std::string>& errors) {
    file.path = path;
    // The caller's list may already hold errors, so success is judged by what this call adds.
    size_t before = errors.size();
    Parser p(path, file, errors);
    std::istringstream in(text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) p.line(++n, l);
    p.finish();
    if (file.tests.empty() && errors.size() == before)
        errors.push_back(path + ":" + std::to_string(std::max(n, 1)) + ": error: no tests in the file");
    return errors.size() == before;
}

}  // namespace zarvo::tools::bench
