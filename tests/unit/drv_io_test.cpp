// Driver pieces whose faults a whole-file case would hide: the raw line
// reader, the string table, the error report, file names and labels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "zarvo.h"

using namespace zarvo;

namespace {

// The text goes in by its size, not as a C string, so NUL bytes reach the file. The rewind makes
// the first read start at byte 0. The caller owns the handle.
FILE* filewith(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Pushes out pending text in two steps, first outflush and then the stdio buffer of f, before
// reading from the start; without them the tail could be missing. The file stays open, positioned
// at its end.
std::string readall(FILE* f) {
    outflush();
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

class DrvIo : public ::testing::Test {
protected:
    // The output file is opened after resetrun, since that call also resets the streams. No input
    // is opened here: a test that reads calls source first.
    void SetUp() override {
        resetrun();   // run-wide switches, streams and counts as at start
        output = std::tmpfile();
        inclstk.fill(nullptr);
        kill();
    }
    // Either input may be null here, as a test need not open one and input2 is null again once an
    // include has ended. outflush has to run while output is still open.
    void TearDown() override {
        if (input) std::fclose(input);
        if (input2) std::fclose(input2);
        outflush();
        std::fclose(output);
        input = input2 = output = nullptr;
    }
    // Replaces input without closing the previous file, so tests that call it in a loop close the
    // old one first.
    void source(const std::string& text) { input = filewith(text); }
    // Returns a copy of the line up to its first NUL. As finline skips empty lines, an empty
    // result means the end of the input.
    static std::string next() {
        finline();
        return line.data();
    }
};

TEST_F(DrvIo, FinlineSkipsEmptyLinesAndSplitsLongOnes) {
    std::string longline;
    // The letters cycle, so a split that is off by one position changes the text and fails the
    // comparison.
    for (int k = 1; k <= 160; ++k) longline += static_cast<char>('a' + k % 26);
    source("one\n\nthree\n" + longline + "\n");
    EXPECT_EQ(next(), "one");
    EXPECT_EQ(next(), "three");
    EXPECT_EQ(next(), longline.substr(0, 149));
    // Characters 1 to 149 came with the previous read, so the rest is the ten characters 151 to
    // 160.
    EXPECT_EQ(next(), longline.substr(150));  // the 150th character is lost
    EXPECT_EQ(inputeof, 0);
    EXPECT_EQ(next(), "");
    EXPECT_EQ(inputeof, 1);
}

TEST_F(DrvIo, FinlineDropsOnlyTheCarriageReturnBeforeTheLineEnd) {
    // The third line holds only a carriage return and becomes empty, so it is skipped. The end of
    // the file counts as a line end too: "last" loses its carriage return.
    source("a;\r\nb\rc\r\n\r\nlast\r");
    EXPECT_EQ(next(), "a;");
    EXPECT_EQ(next(), "b\rc");
    EXPECT_EQ(next(), "last");
    EXPECT_EQ(next(), "");
    EXPECT_EQ(inputeof, 1);
}

TEST_F(DrvIo, LastLineWithoutNewlineIsReadBeforeTheEnd) {
    source("int a;\nint b;");
    EXPECT_EQ(next(), "int a;");
    EXPECT_EQ(next(), "int b;");
    EXPECT_EQ(inputeof, 0);  // set only by a read that finds nothing
    EXPECT_EQ(next(), "");
    EXPECT_EQ(inputeof, 1);
    // At the end inchar gives 0, not EOF.
    EXPECT_EQ(inchar(), 0);
}

TEST_F(DrvIo, IncludeFileIsPoppedAtItsEnd) {
    source("main\n");
    FILE* inc = filewith("inc1\ninc2");
    input2 = inc;
    // Slot 0 holds what input2 goes back to when the include ends; null there means reading
    // continues from input.
    inclstk[0] = nullptr;
    inclsp = 1;
    EXPECT_EQ(next(), "inc1");
    // A last line without a newline comes while its file is still open, so
    // that an #include on it nests one deeper.
    EXPECT_EQ(next(), "inc2");
    EXPECT_EQ(input2, inc);
    EXPECT_EQ(inclsp, 1);
    // One call crosses the boundary: it meets the end of the include, pops it and returns the next
    // line of the main file.
    EXPECT_EQ(next(), "main");
    EXPECT_EQ(input2, nullptr);
    EXPECT_EQ(inclsp, 0);
}

TEST_F(DrvIo, CharactersReadAsSevenBitsAndByte128EndsTheLine) {
    // The literal is split because a hex escape takes every hex digit that follows, and b and c
    // are hex digits. With the top bit cleared, C1 becomes 41, the letter A, and 80 becomes 0.
    source("\xC1" "b\x80" "c\n");
    finline();
    EXPECT_EQ(ch(), 'A');
    EXPECT_EQ(nch(), 'b');
    // ch and nch only look, at the current and the following character; gch returns the current
    // one and steps past it.
    EXPECT_EQ(gch(), 'A');
    EXPECT_EQ(gch(), 'b');
    EXPECT_EQ(ch(), 0);  // the byte 128
    EXPECT_EQ(gch(), 0);
    EXPECT_EQ(lptr, 2);  // does not move at the end
    EXPECT_EQ(nch(), 0);
}

// A NUL byte would end the line for the scanner: it reads as a blank, and
// the line gets one report with the caret under the first NUL.
TEST_F(DrvIo, NulReadsAsABlankWithOneReportPerLine) {
    const std::string tail = "\n;******  NUL character in line  ******\n";
    const struct {
        // The texts are built with explicit lengths, since a plain literal would stop at its first
        // NUL. In "inside" the NUL is at index 6, so six blanks stand between the semicolon and
        // the caret.
        const char* what;
        std::string text;
        std::string line;    // the line the scanner gets
        std::string report;  // what the output file gets
    } cases[] = {
        {"inside", std::string("g = 2;\0 h = 7;\n", 15), "g = 2;  h = 7;", ";g = 2;  h = 7;\n;      ^" + tail},
        {"first", std::string("\0x\n", 3), " x", "; x\n;^" + tail},
        {"alone", std::string("\0\n", 2), " ", "; \n;^" + tail},
        {"three, after a tab", std::string("\ta\0b\0\0\r\n", 8), "\ta b  ", ";\ta b  \n;\t ^" + tail},
        {"last line, no newline", std::string("ab\0", 3), "ab ", ";ab \n;  ^" + tail},
        {"none", "ab\n", "ab", ""},
    };
    for (const auto& c : cases) {
        // Each case gets a new output file, so the text compared is the report of that line alone.
        outflush();
        std::fclose(output);
        output = std::tmpfile();
        if (input) std::fclose(input);
        source(c.text);
        errcnt = 0;
        EXPECT_EQ(next(), c.line) << c.what;
        // The scanner must still start at the first column, even when the caret was placed further
        // right.
        EXPECT_EQ(lptr, 0) << c.what;
        EXPECT_EQ(errcnt, c.report.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(readall(output), c.report) << c.what;
    }
}

// The mark EF BB BF goes from the start of a file only; bytes that merely
// begin like it stay, and a first line keeps its length limit.
TEST_F(DrvIo, ByteOrderMarkIsSkippedAtTheStartOfAFileOnly) {
    const std::string mark = "\xEF\xBB\xBF";
    // 149 is the most one line holds. After a mark, all 149 characters fit, the g of "gone" is
    // lost and "one" follows. Where EF BB stays, it uses two of the 149 places, leaving room for
    // 147 f's; one more is lost and a single f remains.
    const std::string full(149, 'f');
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"mark", mark + "int a;\nint b;\n", {"int a;", "int b;"}},
        {"mark then blank line", mark + "\nx\n", {"x"}},
        {"mark alone", mark, {}},
        {"second line", "a\n" + mark + "b\n", {"a", mark + "b"}},
        {"two marks", mark + mark + "c\n", {mark + "c"}},
        {"one byte of it", "\xEFx\n", {"\xEFx"}},
        {"two bytes of it", "\xEF\xBBx\n", {"\xEF\xBBx"}},
        {"two bytes and the end", "\xEF\xBB", {"\xEF\xBB"}},
        {"two bytes and the line end", "\xEF\xBB\nz\n", {"\xEF\xBB", "z"}},
        {"full line after it", mark + full + "gone" + "\n", {full, "one"}},
        {"full line of its bytes", "\xEF\xBB" + full + "\n", {"\xEF\xBB" + full.substr(2), "f"}},
    };
    for (const auto& c : cases) {
        if (input) std::fclose(input);
        source(c.text);
        // source does not go through openin, so the flag that lets finline look for a mark is set
        // by hand.
        filestart = 1;   // as openin leaves it
        inputeof = 0;
        std::vector<std::string> got;
        for (std::string l; !(l = next()).empty();) got.push_back(l);
        EXPECT_EQ(got, c.lines) << c.what;
        EXPECT_EQ(inputeof, 1) << c.what;
    }
    // An include file starts a file of its own; the main file's mark was
    // taken before it.
    if (input) std::fclose(input);
    source(mark + "#include \"x\"\nmain\n");
    filestart = 1;
    inputeof = 0;
    EXPECT_EQ(next(), "#include \"x\"");
    input2 = filewith(mark + "inc\n" + mark + "inc2\n");
    inclstk[0] = nullptr;
    inclsp = 1;
    filestart = 1;   // as doinclude leaves it
    EXPECT_EQ(next(), "inc");
    // The flag covers only the first line of the include, so a mark on its second line is kept as
    // text.
    EXPECT_EQ(next(), mark + "inc2");
    EXPECT_EQ(next(), "main");
}

TEST_F(DrvIo, ListingCopiesLinesUnderOptionT) {
    ctext = 1;
    source("a\tb\n");
    finline();
    cmode = 0;
    EXPECT_EQ(readall(output), ";a\tb\n");
}

TEST_F(DrvIo, ErrorReportPutsTheCaretUnderTheCurrentCharacter) {
    std::strcpy(line.data(), "#define\t\t9X");
    // Index 9 is the character 9, after seven letters and two tabs. The caret line repeats the
    // tabs and puts blanks for the rest, so it lines up at any tab width.
    lptr = 9;
    doerror("illegal symbol name");
    EXPECT_EQ(readall(output), ";#define\t\t9X\n;       \t\t^\n;******  illegal symbol name  ******\n");
}

TEST_F(DrvIo, ErrorCountsAndWritesIntoTheOutput) {
    std::strcpy(line.data(), "x");
    error("missing semicolon");
    EXPECT_EQ(errcnt, 1);
    EXPECT_EQ(readall(output), ";x\n;^\n;******  missing semicolon  ******\n");
    // The handle is kept aside while output is null and put back afterwards, so that TearDown can
    // close it.
    FILE* file = output;
    output = nullptr;  // no output file yet: console only
    error("Duplicate define");
    EXPECT_EQ(errcnt, 2);
    EXPECT_EQ(output, nullptr);
    output = file;
}

struct LitCase {
    const char* what;
    std::string pool;
    std::string table;  // the lines after the label
};

TEST_F(DrvIo, StringTable) {
    const std::string head = "\n; Begin global string table\n\n_string_table_\n\tjmp PC+W\n_0_";
    // One quoted run takes at most 254 characters, so a string of 300 is written as 254 and 46.
    const std::string a254(254, 'a');
    const std::string b46(46, 'b');
    // Printable characters go out in quoted runs, while an apostrophe or control character gets a
    // line with its decimal code. Only a string that starts with its end byte gives ''. A byte 80
    // also prints 0 but does not end the string, so no '' follows it.
    const LitCase cases[] = {
        {"Hi and empty", std::string("Hi\0\0", 4), "\tretw 'Hi'\n\tretw 0\n\tretw ''\n\tretw 0\n"},
        {"300 characters", a254 + b46 + std::string(1, '\0'),
         "\tretw '" + a254 + "'\n\tretw '" + b46 + "'\n\tretw 0\n"},
        {"apostrophe and newline", std::string("it's\n\0", 6),
         "\tretw 'it'\n\tretw 39\n\tretw 's'\n\tretw 10\n\tretw 0\n"},
        {"special first byte", std::string("\t\0", 2), "\tretw 9\n\tretw 0\n"},
        {"top bit cleared", std::string("\xC8i\xFF\x80\0", 5), "\tretw 'Hi'\n\tretw 127\n\tretw 0\n\tretw 0\n"},
        {"zero inside a string", std::string("a\0b\0", 4), "\tretw 'a'\n\tretw 0\n\tretw 'b'\n\tretw 0\n"},
        {"pool cut short", std::string("ab", 2), "\tretw 'ab'\n\tretw 0\n"},
    };
    for (const auto& c : cases) {
        outflush();
        std::fclose(output);
        output = std::tmpfile();
        std::memcpy(litq.data(), c.pool.data(), c.pool.size());
        // litptr is the number of pool bytes in use; bytes left from a longer earlier case lie
        // beyond it and must not be printed.
        litptr = static_cast<int16_t>(c.pool.size());
        litlab = 0;
        dumplits();
        EXPECT_EQ(readall(output), head + c.table) << c.what;
    }
    outflush();
    std::fclose(output);
    output = std::tmpfile();
    // An empty pool writes nothing at all, not even the heading and the jump.
    litptr = 0;
    dumplits();
    EXPECT_EQ(readall(output), "");
}

TEST(DrvNames, FileTypesAndLongNames) {
    struct Case {
        const char* name;
        int type;
    } cases[] = {{"a.c", 'c'}, {"a.C", 'C'}, {".c", 'c'}, {"c", ' '}, {"", ' '}, {"abc", ' '}, {"-S", ' '}};
    // The type is the last character if a dot stands right before it, with its case kept; the
    // other names here give a blank.
    for (const auto& c : cases) EXPECT_EQ(ftypeof(c.name), c.type) << c.name;

    std::string name = std::string(200, 'n') + ".c";
    EXPECT_EQ(checkname(name), 1);
    EXPECT_EQ(checkname("a.C"), 0);
    EXPECT_EQ(checkname("c"), 0);
    // outfname changes the string in place, replacing only the type letter.
    outfname(name);
    EXPECT_EQ(name, std::string(200, 'n') + ".s");
}

TEST(DrvLabels, LabelsGoPast16Bits) {
    // The largest signed 16-bit value: getlabel returns the current number and then advances, so
    // the second call shows whether the count wraps.
    nxtlab = 32767;
    EXPECT_EQ(getlabel(), 32767);
    const int wide = getlabel();
    EXPECT_EQ(wide, 32768);
    output = std::tmpfile();
    printlabel(wide);
    col();
    EXPECT_EQ(readall(output), "_32768_");
    outflush();
    std::fclose(output);
    output = nullptr;
}

// A whole run twice in one process gives the same output file.
TEST(DrvRun, RunsRepeatInOneProcess) {
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/zarvo-drv-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string src = std::string(dir) + "/t.c";
    const std::string out = std::string(dir) + "/t.s";
    FILE* f = std::fopen(src.c_str(), "w");
    // The last line has no newline, so the check for y_ below also shows that a final unterminated
    // line is compiled.
    std::fputs("#define N 3\nint x;\nchar y;", f);
    std::fclose(f);
    std::string arg0 = "zarvo", arg1 = "-DM=1", arg2 = src;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
    std::string first;
    // Labels, macros or counts left over from the first run would make the second text differ.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(zmain(3, argv), 0);
        FILE* s = std::fopen(out.c_str(), "r");
        ASSERT_NE(s, nullptr);
        const std::string text = readall(s);
        std::fclose(s);
        if (run == 0)
            first = text;
        else
            EXPECT_EQ(text, first);
    }
    EXPECT_NE(first.find("y_\tds\t1\n"), std::string::npos);
    EXPECT_NE(first.find(";\tMacro pool:"), std::string::npos);
    EXPECT_EQ(input, nullptr);
    EXPECT_EQ(output, nullptr);
    std::remove(src.c_str());
    std::remove(out.c_str());
    rmdir(dir);
}

// The console is checked when the run ends: a file that compiled without
// errors still fails the run when its reports and verdict were lost, and
// the failure is said once on the error stream.
TEST(DrvRun, ConsoleWriteFailureFailsTheRun) {
    char dir[] = "/tmp/zarvo-drv-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string src = std::string(dir) + "/t.c";
    const std::string out = std::string(dir) + "/t.s";
    const std::string err = std::string(dir) + "/err";
    FILE* f = std::fopen(src.c_str(), "w");
    std::fputs("int x;\n", f);
    std::fclose(f);
    // /dev/null accepts every write and /dev/full refuses each one for lack of space, so the two
    // cases differ only in whether the console text can be written.
    const struct {
        const char* console;
        int status;
        const char* said;
    } cases[] = {
        {"/dev/null", 0, ""},
        {"/dev/full", 1, "Write failure on the console\n"},
    };
    for (const auto& c : cases) {
        // Text still buffered at the fork would be copied into the child and could be written
        // twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // 99 marks a failed redirection, apart from the 0 and 1 expected of zmain. Opening err
            // with "w" empties it, so nothing carries over from the previous case.
            if (!std::freopen(c.console, "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(99);
            std::string arg0 = "zarvo", arg1 = src;
            char* argv[] = {arg0.data(), arg1.data(), nullptr};
            const int status = zmain(2, argv);
            // _exit flushes no stdio buffers, so the message is pushed out first. It also keeps
            // the child from running the exit handlers of the test program.
            std::fflush(stderr);
            _exit(status);
        }
        int wst = 0;
        ASSERT_EQ(waitpid(pid, &wst, 0), pid);
        ASSERT_TRUE(WIFEXITED(wst));
        EXPECT_EQ(WEXITSTATUS(wst), c.status) << c.console;
        FILE* e = std::fopen(err.c_str(), "r");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(readall(e), c.said) << c.console;
        std::fclose(e);
        FILE* s = std::fopen(out.c_str(), "r");
        ASSERT_NE(s, nullptr);
        // Holds in both cases: the compilation itself had no errors, so status 1 comes from the
        // console alone.
        EXPECT_NE(readall(s).find(";0 error(s) in compilation\n"), std::string::npos) << c.console;
        std::fclose(s);
    }
    std::remove(src.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(dir);
}

}  // namespace
