// `ddhost run` as a user runs it: the README's example script, answers typed at the terminal, a bad
// script line, piped lines at the cap, closed standard descriptors, the data models a run makes, and
// a fed tool that ends with its test.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frame/model.h"
#include "tests/cli/cli_test_support.h"
#include "tests/support/address_sanitizer.h"

namespace run_command_test {
namespace {

namespace fs = std::filesystem;
using cli_test::StartedTool;

// The hint ddhost run gives on stderr when its answers come from a pipe or a file.
const std::string kPipedHint = "Answer each prompt with: ok, choose N, cancel, value X, abort or device ... (the end of input aborts)\n";

struct Result {
    int code = -1;
    std::string out, err;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Feeding a tool through a pipe: SIGPIPE ignored, so that writing to a tool that has ended fails
// instead of ending the test; at the end, however it ends, the pipe's write end is closed (the tool's
// input ends) and SIGPIPE is handled as before.
class Feeding {
public:
    explicit Feeding(int input) : input_(input), previous_(signal(SIGPIPE, SIG_IGN)) {}
    Feeding(const Feeding&) = delete;
    Feeding& operator=(const Feeding&) = delete;
    ~Feeding() {
        close(input_);
        signal(SIGPIPE, previous_);
    }

private:
    int input_;
    decltype(SIG_IGN) previous_;
};

class RunCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ddhost-run-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // Runs ddhost with the arguments (our own paths and words only) and stdin from a file.
    Result Ddhost(const std::string& args, const fs::path& input = "/dev/null") {
        return DdhostRedirected(args, "< '" + input.string() + "'");
    }
    // Runs ddhost with the arguments and the shell's `redirections` (such as "<&-" or ">&-"), which
    // come after stdout and stderr go to files; its stdin is piped from the shell command `feed` when
    // one is given.
    Result DdhostRedirected(const std::string& args, const std::string& redirections, const std::string& feed = "") {
        const char* tool = std::getenv("QZ_DDHOST");
        std::string command = (feed.empty() ? "" : feed + " | ") + std::string(tool) + " " + args + " > '" +
                              (dir_ / "out").string() + "' 2> '" + (dir_ / "err").string() + "' " + redirections;
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir_ / "out"), Read(dir_ / "err")};
    }
    // Runs ddhost with the arguments, stdout and stderr to files (stderr closed when `errorClosed`) and
    // stdin a pipe: `feed` is given the pipe's write end and the tool's process id, and the pipe is
    // closed once it returns. When `feed` throws, the tool is killed and reaped as the exception leaves.
    Result DdhostFed(const std::vector<std::string>& args, const std::function<void(int input, pid_t tool)>& feed,
                     bool errorClosed = false) {
        const fs::path out = dir_ / "out", err = dir_ / "err";
        fs::remove(out);
        fs::remove(err);
        int input[2] = {-1, -1};
        if (pipe2(input, O_CLOEXEC) != 0) return {};
        std::vector<std::string> argv = {std::getenv("QZ_DDHOST")};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        StartedTool tool(fork());
        if (tool.Pid() == 0) {
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const int errFd = errorClosed ? -1 : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (outFd < 0 || dup2(input[0], 0) != 0 || dup2(outFd, 1) != 1) _exit(126);
            if (errorClosed ? close(2) != 0 : dup2(errFd, 2) != 2) _exit(126);
            execv(raw[0], raw.data());
            _exit(127);
        }
        close(input[0]);
        {
            const Feeding feeding(input[1]);
            if (tool.Pid() > 0) feed(input[1], tool.Pid());
        }
        const int code = tool.Wait();
        return {code, Read(out), Read(err)};
    }
    // Waits until the run's output ("out") or errors ("err") hold `text`; false after 60 seconds.
    bool Holds(const std::string& file, const std::string& text) {
        for (int tries = 0; tries < 3000; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(20)))
            if (Read(dir_ / file).find(text) != std::string::npos) return true;
        return false;
    }
    bool OutputHolds(const std::string& text) { return Holds("out", text); }
    // The example script of a document of the checkout (as README.md), the first block after `marker`.
    static std::string ExampleScript(const std::string& document, const std::string& marker) {
        std::string text = Read(fs::path(__FILE__).parent_path().parent_path().parent_path() / document);
        size_t at = text.find(marker);
        size_t open = text.find("```\n", at);
        size_t close = text.find("```", open + 4);
        if (at == std::string::npos || open == std::string::npos || close == std::string::npos) return {};
        return text.substr(open + 4, close - open - 4);
    }
    // A script of `n` lines "ok".
    static std::string Oks(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "ok\n";
        return text;
    }
    // The README's example script, as written there.
    static std::string ReadmeExample() { return ExampleScript("README.md", "`zero.txt`:"); }
    // A run's answers given each way a user gives them: a script file and a pipe.
    struct Ways {
        Result script, piped;
    };
    Ways RunEachWay(const std::string& method, const std::string& answers, const std::string& sets = "") {
        const fs::path file = Write("answers.txt", answers);
        const std::string args = "run " + method + (sets.empty() ? "" : " " + sets);
        return {Ddhost(args + " --script '" + file.string() + "'"), DdhostRedirected(args, "", "cat '" + file.string() + "'")};
    }
    // A script of LF-ended lines with each line's end replaced by the next of `ends`, in turn.
    static std::string Relined(const std::string& script, const std::vector<std::string>& ends) {
        std::string text;
        size_t line = 0;
        for (size_t at = 0, next; (next = script.find('\n', at)) != std::string::npos; at = next + 1)
            text += script.substr(at, next - at) + ends[line++ % ends.size()];
        return text;
    }
    // A method run from a script, with the values given to it.
    struct ScriptedRun {
        std::string method, sets, script;
    };
    // The auto zero with the device reporting the calibration in progress once.
    static constexpr char kZeroSets[] = "--set rt_zero=0.25 --set rt_sigma=0.5";
    static constexpr char kZeroScript[] = "ok\nok\ndevice 48 byte 5=0x10\ndevice 48 byte 5=0x00\nok\nok\nok\nok\n";
    // The two runs went alike, each way: status, transcript and errors, whole.
    static void ExpectAlike(const Ways& given, const Ways& expected) {
        for (auto way : {&Ways::script, &Ways::piped}) {
            SCOPED_TRACE(way == &Ways::script ? "--script" : "piped");
            EXPECT_EQ((given.*way).code, (expected.*way).code);
            EXPECT_EQ((given.*way).out, (expected.*way).out);
            EXPECT_EQ((given.*way).err, (expected.*way).err);
        }
    }
    fs::path dir_;
};

TEST_F(RunCommand, TheReadmeExampleRunsAsWritten) {
    std::string script = ReadmeExample();
    ASSERT_FALSE(script.empty()) << "the README has no example script";
    Result r = Ddhost("run zov_auto_zero --script '" + Write("zero.txt", script).string() + "' " + kZeroSets);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Send 52 set_transmitter_variable_zero (transmitter_variable_code=0) -> 0 No specific error\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Acknowledge: Auto Zero Complete\nZero:  0.25\nStd dev:   0.50\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - 13), "Method ended\n");
}

// A trim ends through its abort method once both ends are confirmed: the run is done, and the
// output back to normal. The example of docs/method-runs.md, as written there.
TEST_F(RunCommand, TheTrimExampleEndsThroughItsAbortMethodsOnceDone) {
    const std::string script = ExampleScript("docs/method-runs.md", "(`trim.txt`):");
    ASSERT_FALSE(script.empty()) << "docs/method-runs.md has no trim example";
    const Ways runs = RunEachWay("analog_1_trim", script);
    const std::vector<std::string> inOrder = {
        "Send 67 trim_analog_output_zero (analog_output_code=1, analog_units=39, mass_flow_analog_value=4.5) -> 0 No specific error\n",
        "Select: Is fld dev 4.00 mA output equal to reference meter? [0 Yes; 1 No]\n  > choose 0\n",
        "Send 68 trim_analog_output_gain (analog_output_code=1, analog_units=39, mass_flow_analog_value=19.5) -> 0 No specific error\n",
        "Select: Is fld dev 20.00 mA output equal to reference meter? [0 Yes; 1 No]\n  > choose 0\n"
        "Abort requested by the method\n"
        "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1\n"
        "Abort method zov_leave_analog_fixed_current_mode1:\n",
        "  Acknowledge: NOTE-Loop may be returned to automatic control\n    > ok\nMethod ended through its abort methods\n",
    };
    for (auto way : {&Ways::script, &Ways::piped}) {
        const Result& r = runs.*way;
        SCOPED_TRACE(way == &Ways::script ? "--script" : "piped");
        EXPECT_EQ(r.code, 4);
        size_t at = 0;
        for (const std::string& lines : inOrder) {
            at = r.out.find(lines, at);
            ASSERT_NE(at, std::string::npos) << lines << "\n" << r.out;
        }
        EXPECT_TRUE(r.out.ends_with(inOrder.back())) << r.out;
    }
    EXPECT_EQ(runs.script.err, "");
    EXPECT_EQ(runs.piped.err, "Answer each prompt with: ok, choose N, cancel, value X, abort or device ... (the end of input aborts)\n");
}

// A markdown table of a document of the checkout: its rows under the header row `header` and the
// rule below it, each as its cells trimmed of blanks, and the document's text after the table.
// No rows when the document has no such header.
struct DocTable {
    std::vector<std::vector<std::string>> rows;
    std::string after;
};
DocTable ReadTable(const std::string& document, const std::string& header) {
    const std::string doc = Read(fs::path(__FILE__).parent_path().parent_path().parent_path() / document);
    DocTable table;
    size_t at = doc.find(header + "\n");
    if (at == std::string::npos || (at = doc.find('\n', at + header.size() + 1)) == std::string::npos) return table;
    for (++at; at < doc.size() && doc[at] == '|';) {
        const size_t end = std::min(doc.find('\n', at), doc.size());
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (size_t from = at + 1, bar; (bar = doc.find('|', from)) < end; from = bar + 1) {
            const std::string cell = doc.substr(from, bar - from);
            const size_t first = cell.find_first_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        }
        at = end + 1;
    }
    table.after = doc.substr(std::min(at, doc.size()));
    return table;
}

// The table of docs/method-runs.md that says how a run ends is whole: a row for each way, in one
// block of rows under its header, none left behind after the text that follows it.
TEST_F(RunCommand, TheDocsTableOfHowARunEndsHoldsEveryEnd) {
    const DocTable table = ReadTable("docs/method-runs.md", "| Last line | Exit status | When |");
    ASSERT_FALSE(table.rows.empty()) << "docs/method-runs.md has no table of how a run ends";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::vector<std::string>& cells : table.rows) {
        ASSERT_EQ(cells.size(), 3u) << testing::PrintToString(cells);
        rows.emplace_back(cells[0], cells[1]);
    }
    const std::vector<std::pair<std::string, std::string>> ends = {
        {"`Method ended`", "0"}, {"`Method aborted by the user`", "3"}, {"`Method ended through its abort methods`", "4"},
        {"`Method ended with an error`", "1"}};
    EXPECT_EQ(rows, ends);
    for (const auto& [line, status] : ends)
        EXPECT_EQ(table.after.find("\n| " + line + " | " + status + " |"), std::string::npos) << line << ": a row stands apart from the table";
}

// Each method the table of docs/method-runs.md names, run to its end with the answers given there,
// ends as the table says: the output tests and trims through their abort methods (the method asks for
// the abort itself, no user does), leave_fixed_current_mode with its own end.
TEST_F(RunCommand, EachMethodOfTheDocsTableEndsWithTheStatusItGives) {
    const DocTable table = ReadTable("docs/method-runs.md", "| Method | Its end | Answers, in order | Last line | Exit status |");
    ASSERT_FALSE(table.rows.empty()) << "docs/method-runs.md has no table of methods run to their end";
    // The texts in backticks of one cell, in order.
    auto quoted = [](const std::string& cell) {
        std::vector<std::string> texts;
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const size_t close = cell.find('`', open + 1);
            texts.push_back(cell.substr(open + 1, close - open - 1));
            open = close;
        }
        return texts;
    };
    for (const std::vector<std::string>& cells : table.rows) {
        ASSERT_EQ(cells.size(), 5u) << testing::PrintToString(cells);
        const std::string method = quoted(cells[0]).at(0), lastLine = quoted(cells[3]).at(0);
        SCOPED_TRACE(method);
        std::string answers;
        if (cells[2].find("`trim.txt`") != std::string::npos) answers = ExampleScript("docs/method-runs.md", "(`trim.txt`):");
        else
            for (const std::string& answer : quoted(cells[2])) answers += answer + "\n";
        ASSERT_FALSE(answers.empty());
        const int status = std::stoi(cells[4]);
        const Ways runs = RunEachWay(method, answers);
        for (auto way : {&Ways::script, &Ways::piped}) {
            const Result& r = runs.*way;
            SCOPED_TRACE(way == &Ways::script ? "--script" : "piped");
            EXPECT_EQ(r.code, status);
            EXPECT_TRUE(r.out.ends_with("\n" + lastLine + "\n")) << r.out;
            EXPECT_EQ(r.out.find("Method aborted by the user"), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("Abort requested by the method") != std::string::npos, status == 4) << r.out;
        }
        EXPECT_EQ(runs.script.err, "");  // every answer used
        EXPECT_EQ(runs.piped.err, "Answer each prompt with: ok, choose N, cancel, value X, abort or device ... (the end of input aborts)\n");
    }
    EXPECT_EQ(table.rows.size(), 6u);
}

// Answers that run out: a script file ends the run with an error, in the abort methods too; a pipe's
// end aborts, and the abort methods' prompts then take their defaults.
TEST_F(RunCommand, AnswersThatRunOutEndAScriptWithAnErrorAndAPipeWithAnAbort) {
    const std::string hint = "Answer each prompt with: ok, choose N, cancel, value X, abort or device ... (the end of input aborts)\n";
    const std::string note = "  Acknowledge: NOTE-Loop may be returned to automatic control\n";
    const Ways shortOfOne = RunEachWay("analog_1_trim", "ok\nabort\n");
    EXPECT_EQ(shortOfOne.script.code, 1);
    EXPECT_TRUE(shortOfOne.script.out.ends_with(note + "Method ended with an error\n")) << shortOfOne.script.out;
    EXPECT_EQ(shortOfOne.script.err,
              "ddhost: error 0x80070057 (ScriptedUser): " + (dir_ / "answers.txt").string() + ": no answer left for an acknowledgement\n");
    EXPECT_EQ(shortOfOne.piped.code, 3);
    EXPECT_TRUE(shortOfOne.piped.out.ends_with(note + "    > (end of input)\nMethod aborted by the user\n")) << shortOfOne.piped.out;
    EXPECT_EQ(shortOfOne.piped.err, hint);

    const Ways whole = RunEachWay("analog_1_trim", "ok\nabort\nok\n");
    for (auto way : {&Ways::script, &Ways::piped}) {
        const Result& r = whole.*way;
        SCOPED_TRACE(way == &Ways::script ? "--script" : "piped");
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.out.ends_with(note + "    > ok\nMethod aborted by the user\n")) << r.out;
    }
    EXPECT_EQ(whole.script.err, "");
}

// A float variable holds the single a value given with --set rounds to, shown in its format "5.2f".
TEST_F(RunCommand, AFloatGivenWithSetIsHeldAsTheSingleItRoundsTo) {
    const fs::path script = Write("zero.txt", ReadmeExample());
    for (const auto& [given, shown] : {std::pair{"5", "\nZero:  5.00\n"}, {"16777217", "\nZero: 16777216.00\n"}}) {
        SCOPED_TRACE(given);
        Result r = Ddhost("run zov_auto_zero --script '" + script.string() + "' --set rt_zero=" + given + " --set rt_sigma=0.5");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
    }
}

// A value given with --set that the device can hold changes the run by that value alone: checking it
// computes nothing in the frame before the frame has read the device (these methods reach their
// output through an array whose element the frame selects by a value read from the device). The
// methods assign the value themselves, so the whole transcript is the same.
TEST_F(RunCommand, AValueThatFitsChangesNothingElseOfTheRun) {
    std::string answers;
    for (int i = 0; i < 40; ++i) answers += "ok\nchoose 0\n";
    const fs::path input = Write("answers.txt", answers);
    for (const char* method : {"leave_fixed_current_mode", "scaled_dac_trim", "fix_ao_1", "analog_1_trim"}) {
        SCOPED_TRACE(method);
        Result plain = Ddhost(std::string("run ") + method, input);
        Result given = Ddhost(std::string("run ") + method + " --set analog_output_code=1", input);
        EXPECT_EQ(given.code, plain.code) << given.err;
        EXPECT_EQ(given.err, plain.err);
        EXPECT_EQ(given.out, plain.out);
        EXPECT_EQ(given.err.find("selects none"), std::string::npos) << given.err;
    }
}

// A vertical tab after an answer parts nothing, as a blank: the transcript echoes the answer alone.
TEST_F(RunCommand, AVerticalTabAfterAnAnswerIsNotEchoed) {
    fs::path script = Write("control.txt", "ok\x0B\nabort\nok\n");
    Result r = Ddhost("run temp_offset_cal --script '" + script.string() + "' --set temp_digital_units=32 --set temp_digital_value=21.5");
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_EQ(r.out.find('\x0B'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\\x0B"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nAcknowledge: WARN-Loop should be removed from automatic control\n  > ok\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(RunCommand, TheReadmePlaceholderExampleShowsTheUnitText) {
    fs::path script = Write("offset.txt", "ok\nabort\nok\n");
    Result r = Ddhost("run temp_offset_cal --script '" + script.string() + "' --set temp_digital_units=32 --set temp_digital_value=21.5");
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_NE(r.out.find("Edit temp_for_cal: Offset Calibration\nEnter Temp in degC (now  21.50)\n"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("Abort method abort_send:\n  Acknowledge: NOTE-Loop may be returned to automatic control\n    > ok\n"
                                "Method aborted by the user\n")) << r.out;
}

TEST_F(RunCommand, APersonAnswersAtTheTerminal) {
    // A device line applies when it is read: before the answer after which the command goes out.
    fs::path typed = Write("typed.txt", "ok\nchose 1\ndevice 52 code 16\nok\nchoose 0\nok\n");
    Result r = Ddhost("run zov_auto_zero --lang fr", typed);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Acknowledge: ATTENTION-Mettre la boucle en mode manuel\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Response of command 52: 16 Accès limité\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("input line 2: unknown answer 'chose'"), std::string::npos) << "a mistyped line is asked again: " << r.err;
}

TEST_F(RunCommand, ABadScriptLineIsOneErrorNamingItsLine) {
    fs::path script = Write("bad.txt", "ok\nok\ndevice 48 byte 5=0x100\n");
    Result r = Ddhost("run zov_auto_zero --script '" + script.string() + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ddhost: error 0x80070057 (ScriptedUser): " + script.string() +
                         " line 3: 'byte' needs INDEX=VALUE with an index 0-24 and a byte 0-255\n");
}

// A number at or past the ends of a 64-bit integer is a bad line like any other: in a script file one
// error naming the file and the line before the run, from a pipe a report naming the line, and the
// next line answers.
TEST_F(RunCommand, ANumberPastWhatALineCanReadIsABadLineNamed) {
    const std::string choose = "'choose' needs an option number (0, 1, ...)";
    struct Case {
        std::string line, problem;
    };
    const Case cases[] = {
        {"choose 99999999999999999999", choose},
        {"choose 9223372036854775807", choose},
        {"choose 9223372036854775808", choose},
        {"choose -9223372036854775808", choose},
        {"choose -9223372036854775809", choose},
        {"device 9223372036854775808", "'device' needs a command number 0-255, 'set' or 'verification'"},
        {"device verification state 9223372036854775808", "'state' needs a state 0-255"},
        // A sign stands before the whole number, 0x included, and no field takes a negative number.
        {"choose -0x10", choose},
        {"choose -1", choose},
        {"choose 0x+10", choose},
        {"choose 0x-10", choose},
        {"choose 00x10", choose},
        {"choose +-1", choose},
        {"device -0x10", "'device' needs a command number 0-255, 'set' or 'verification'"},
        {"device 00x10", "'device' needs a command number 0-255, 'set' or 'verification'"},
        {"device 48 code 0x+10", "'code' needs a byte 0-255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path script = Write("numbers.txt", c.line + "\nok\n");
        Result r = Ddhost("run self_test --script '" + script.string() + "'");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: error 0x80070057 (ScriptedUser): " + script.string() + " line 1: " + c.problem + "\n");

        Result piped = Ddhost("run self_test", script);
        EXPECT_EQ(piped.code, 0) << piped.err;
        EXPECT_EQ(piped.err, kPipedHint + "input line 1: " + c.problem + "\n");
        EXPECT_TRUE(piped.out.ends_with("\nAcknowledge: No Device Problems seen during Selftest\n  > ok\nMethod ended\n")) << piped.out;
    }
}

// Every number of a line is read as written: decimal whatever zeros lead it, hexadecimal after 0x
// (or 0X). Each line runs as the line with its plain number, from a script and from a pipe.
TEST_F(RunCommand, ANumberIsReadAsWrittenWhateverZerosLeadIt) {
    const Ways issue = RunEachWay("set_chana", "device 210 code 016\nok\nabort\n");
    for (const Result& r : {issue.script, issue.piped}) {
        EXPECT_EQ(r.code, 3) << r.err;
        EXPECT_NE(r.out.find("\nSend 210 read_output_channel_setup -> 16 Access restricted\n"), std::string::npos) << r.out;
    }

    // The auto zero polls while bit 0x10 of status byte 5 is set; the transcript shows the bytes.
    auto zero = [](const std::string& line) { return "ok\nok\n" + line + "\ndevice 48 byte 5=0\nok\nok\nok\nok\n"; };
    const std::string verification = "\nchoose 1\nchoose 3\nok\nok\nok\n";
    struct Case {
        std::string method, sets, written, plain;
    };
    const Case cases[] = {
        {"set_chana", "", "device 0210 code 16\nok\nabort\n", "device 210 code 16\nok\nabort\n"},
        {"set_chana", "", "device 210 code 08\nok\nabort\n", "device 210 code 8\nok\nabort\n"},
        {"set_chana", "", "device 210 code 0255\nok\nabort\n", "device 210 code 255\nok\nabort\n"},
        {"set_chana", "", "device 210 code 0256\nok\nabort\n", "device 210 code 256\nok\nabort\n"},
        {"set_chana", "", "device 210 code 0x10\nok\nabort\n", "device 210 code 16\nok\nabort\n"},
        {"set_chana", "", "device 210 code 0X10\nok\nabort\n", "device 210 code 16\nok\nabort\n"},
        {"set_chana", "", "device 210 code 00\nok\nabort\n", "device 210 code 0\nok\nabort\n"},
        {"set_chana", "", "device 210 code +16\nok\nabort\n", "device 210 code 16\nok\nabort\n"},
        {"set_chana", "", "device 210 code +0x10\nok\nabort\n", "device 210 code 16\nok\nabort\n"},
        {"set_chana", "", "ok\nchoose 010\n", "ok\nchoose 10\n"},
        {"zov_auto_zero", kZeroSets, zero("device 48 status 010"), zero("device 48 status 10")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 5=016"), zero("device 48 byte 5=16")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 5=010"), zero("device 48 byte 5=10")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 010=1"), zero("device 48 byte 10=1")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 024=1"), zero("device 48 byte 24=1")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 025=1"), zero("device 48 byte 25=1")},
        {"zov_auto_zero", kZeroSets, zero("device 48 byte 5=0x10"), zero("device 48 byte 5=16")},
        {"meth_meter_verification", "", "device verification state 010 after 02" + verification,
         "device verification state 10 after 2" + verification},
        {"meth_meter_verification", "", "device verification abort 010 after 01" + verification,
         "device verification abort 10 after 1" + verification},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Ways written = RunEachWay(c.method, c.written, c.sets);
        ExpectAlike(written, RunEachWay(c.method, c.plain, c.sets));
    }

    // A list's answer is echoed as written and picks the option of its number.
    Ways plain = RunEachWay("set_chana", "ok\nchoose 0\nchoose 0\nok\n");
    for (Result* r : {&plain.script, &plain.piped}) {
        const std::string echo = "  > choose 0\n";
        size_t at = 0;
        for (const std::string written : {"  > choose 00\n", "  > choose 000\n"}) {
            at = r->out.find(echo, at);
            ASSERT_NE(at, std::string::npos) << r->out;
            r->out.replace(at, echo.size(), written);
            at += written.size();
        }
    }
    ExpectAlike(RunEachWay("set_chana", "ok\nchoose 00\nchoose 000\nok\n"), plain);
}

// Blanks (space, tab, vertical tab, form feed: what parts a line's words) after a line's last word
// part nothing, on every kind of line, whatever the line's end, from a script and from a pipe: each
// script runs as it does without them.
TEST_F(RunCommand, BlanksAfterALinesLastWordPartNothing) {
    const Ways plainChoice = RunEachWay("set_chana", "ok\nchoose 0\nchoose 0\nok\n");
    for (const Result& r : {plainChoice.script, plainChoice.piped}) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(r.out.ends_with("\nMethod ended\n")) << r.out;
    }
    EXPECT_EQ(plainChoice.script.err, "");
    EXPECT_EQ(plainChoice.piped.err, kPipedHint);
    for (const std::string second : {"choose 0 ", "choose 0\v", "choose 0\f", "choose 0\t\v \f", "choose 0\r\r"}) {
        SCOPED_TRACE(second);
        ExpectAlike(RunEachWay("set_chana", "ok\nchoose 0\n" + second + "\nok\n"), plainChoice);
    }

    const ScriptedRun runs[] = {
        {"set_chana", "", "# channel B first\ndevice set chan_b=1\ndevice 210 code 0 status 0\nok\nchoose 0\nchoose 0\nok\n"},
        {"set_chana", "", "ok\ncancel\n"},
        {"set_chana", "", "ok\nabort\n"},
        {"select_acknowledge_alarm", "", "value 26\ndevice 177 code 7\n"},
        {"zov_auto_zero", kZeroSets, kZeroScript},
        {"meth_meter_verification", "", "device verification state 10 after 2\nchoose 1\nchoose 3\nok\nok\nok\n"},
    };
    const std::string blanks[] = {" ", "\t", "\v", "\f", " \t ", "\t\v\f "};
    for (const ScriptedRun& c : runs) {
        SCOPED_TRACE(c.script);
        const Ways plain = RunEachWay(c.method, c.script, c.sets);
        EXPECT_EQ(plain.script.err.find("line"), std::string::npos) << plain.script.err;
        for (const std::string end : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
            std::vector<std::string> padded;
            for (const std::string& blank : blanks) padded.push_back(blank + end);
            ExpectAlike(RunEachWay(c.method, Relined(c.script, padded), c.sets), plain);
        }
    }
}

// A script that cannot be one is refused with its reason before the run prints anything.
TEST_F(RunCommand, AScriptThatIsNoReadableFileOfAtMostTheLimitIsRefusedBeforeTheRun) {
    const std::string tooLarge = std::string(4u << 20, '#') + "\n";  // one byte past 4 MiB
    struct Case {
        const char* name;
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"folder", dir_.string(), "it is a folder"},
        {"device", "/dev/zero", "it is not a regular file"},
        {"missing", (dir_ / "none.txt").string(), "No such file or directory"},
        {"too large", Write("large.txt", tooLarge).string(), "it is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Ddhost("run zov_auto_zero --script '" + c.path + "'");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: error 0x80070057 (ScriptedUser): cannot use the script '" + c.path + "': " + c.reason + "\n");
    }
    // A script of exactly the limit is read.
    std::string atLimit = std::string((4u << 20) - 1, '#') + "\n";
    Result r = Ddhost("run zov_auto_zero --script '" + Write("limit.txt", atLimit).string() + "'");
    EXPECT_NE(r.err.find("no answer left for an acknowledgement"), std::string::npos) << r.err;
}

// A script file that ends with answers or device replies the run never used says so on one line of
// stderr: how many answers are left and the line of the first, and each device reply no call took, by
// its command and line, with each verification plan no verification took, in the order of the lines.
// The status and the transcript are those of the script without them, and from a pipe nothing more is
// said. Comments and blank lines are no answers, and a last reply that repeats and a plan a
// verification took are used.
TEST_F(RunCommand, AScriptSaysWhatTheRunLeftUnused) {
    // The auto zero takes five answers when the device reports the calibration done at once; it
    // starts no meter verification. The meter verification, planned to pass at its first poll, takes
    // its two choices and three answers.
    const std::string zero = Oks(5), readme = ReadmeExample(), verify = "choose 1\nchoose 3\nok\nok\nok\n";
    const std::string passAtOnce = "device verification pass after 1\n";
    struct Case {
        std::string method, sets, script, used;  // the script, and the script without what is left unused
        int code;
        std::string note;  // after the script's path
    };
    const Case cases[] = {
        {"zov_auto_zero", kZeroSets, Oks(11), zero, 0, ": 6 answers left unused, the first at line 6"},
        {"zov_auto_zero", kZeroSets, Oks(6), zero, 0, ": 1 answer left unused, at line 6"},
        {"zov_auto_zero", kZeroSets, zero, zero, 0, ""},
        {"zov_auto_zero", kZeroSets, zero + "# done\n\n \t\n", zero, 0, ""},
        {"zov_auto_zero", kZeroSets, readme, readme, 0, ""},
        {"zov_auto_zero", kZeroSets, "device 48 byte 5=0\n" + zero, "device 48 byte 5=0\n" + zero, 0, ""},
        {"zov_auto_zero", kZeroSets, "device 185 code 16\n" + zero, zero, 0, ": a device reply left unused: command 185 at line 1"},
        {"zov_auto_zero", kZeroSets, zero + "device 52 code 0\ndevice 52 code 16\n", zero + "device 52 code 0\n", 0,
         ": a device reply left unused: command 52 at line 7"},
        {"zov_auto_zero", kZeroSets, "device 185 code 16\ndevice 185 code 0\n" + Oks(7), zero, 0,
         ": 2 answers left unused, the first at line 8; 2 device replies left unused: command 185 at line 1, command 185 at line 2"},
        {"set_chana", "", "ok\nabort\nok\n", "ok\nabort\n", 3, ": 1 answer left unused, at line 3"},
        {"set_chana", "", "ok\ncancel\nabort\nok\n", "ok\ncancel\n", 4, ": 2 answers left unused, the first at line 3"},
        {"read_di_1_state", "", "device 149 code 10\nok\nok\n", "device 149 code 10\nok\n", 4, ": 1 answer left unused, at line 3"},
        // Comments and blank lines among the answers left are no answers.
        {"zov_auto_zero", kZeroSets, zero + "ok\n# comment\n\nok\n", zero, 0, ": 2 answers left unused, the first at line 6"},
        {"zov_auto_zero", kZeroSets, zero + "ok\n# comment\n\n", zero, 0, ": 1 answer left unused, at line 6"},
        // Device replies by their lines, whatever their commands.
        {"zov_auto_zero", kZeroSets, "device 185 code 16\n" + zero + "device 184 code 0\n", zero, 0,
         ": 2 device replies left unused: command 185 at line 1, command 184 at line 7"},
        // A verification plan that no verification took: the method starts none, the plan is replaced
        // before one starts (the second is taken), or the user aborts before it starts.
        {"zov_auto_zero", kZeroSets, "device verification pass\n" + zero, zero, 0,
         ": a device reply left unused: device verification at line 1"},
        {"meth_meter_verification", "", "device verification never\n" + passAtOnce + verify, passAtOnce + verify, 0,
         ": a device reply left unused: device verification at line 1"},
        {"meth_meter_verification", "", passAtOnce + verify, passAtOnce + verify, 0, ""},
        {"meth_meter_verification", "", passAtOnce + "abort\n", "abort\n", 3, ": a device reply left unused: device verification at line 1"},
        {"zov_auto_zero", kZeroSets, "device verification fail-left\ndevice 185 code 16\n" + Oks(7), zero, 0,
         ": 2 answers left unused, the first at line 8; 2 device replies left unused: device verification at line 1, command 185 at line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path used = Write("used.txt", c.used);
        const std::string args = "run " + c.method + " " + c.sets;
        const Result expected = Ddhost(args + " --script '" + used.string() + "'");
        const Result expectedPiped = DdhostRedirected(args, "", "cat '" + used.string() + "'");
        const Ways ways = RunEachWay(c.method, c.script, c.sets);
        EXPECT_EQ(ways.script.code, c.code) << ways.script.err;
        EXPECT_EQ(ways.script.out, expected.out);
        EXPECT_EQ(ways.script.err, c.note.empty() ? "" : (dir_ / "answers.txt").string() + c.note + "\n");
        EXPECT_EQ(ways.piped.code, expectedPiped.code);
        EXPECT_EQ(ways.piped.out, expectedPiped.out);
        EXPECT_EQ(ways.piped.err, kPipedHint);
    }
    // A run that ends in an error says only the error: here the frame's refusal of a timeout its
    // variable of one byte cannot hold, which names the variable and the value.
    for (const std::string timeout : {"256", "-1", "1000"}) {
        SCOPED_TRACE(timeout);
        const std::string error = "ddhost: error 0x800A0006 (DDMethodContext): Overflow: LMV_fault_timeout cannot hold " + timeout + "\n";
        const Ways refused = RunEachWay("set_FO_Fault", "choose 1\nvalue " + timeout + "\nok\nok\n");
        EXPECT_EQ(refused.script.code, 1);
        EXPECT_EQ(refused.script.err, error);
        EXPECT_EQ(refused.piped.code, 1);
        EXPECT_EQ(refused.piped.err, kPipedHint + error);
        EXPECT_TRUE(refused.piped.out.ends_with("\n  > value " + timeout + "\nMethod ended with an error\n")) << refused.piped.out;
    }
}

// A run whose transcript cannot be written ends with that error alone (status 1), saying nothing of
// what its script left unused, whichever way it would have ended: the note is for a transcript that
// is written, as it is to a file.
TEST_F(RunCommand, ARunWhoseOutputCannotBeWrittenSaysOnlyThatError) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string cannot = "ddhost: error 0x80004005 (ddhost): cannot write the output: ";
    struct Case {
        std::string method, sets, script;
        int code;          // with the transcript written
        std::string note;  // after the script's path, with the transcript written
    };
    const Case cases[] = {
        {"zov_auto_zero", kZeroSets, Oks(6), 0, ": 1 answer left unused, at line 6"},
        {"zov_auto_zero", "", Oks(11), 0, ": 6 answers left unused, the first at line 6"},
        {"set_chana", "", "ok\nabort\nok\n", 3, ": 1 answer left unused, at line 3"},
        {"read_di_1_state", "", "device 149 code 10\nok\nok\n", 4, ": 1 answer left unused, at line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path script = Write("answers.txt", c.script);
        const std::string args = "run " + c.method + " " + c.sets + " --script '" + script.string() + "'";
        const Result written = DdhostRedirected(args, "< /dev/null");
        EXPECT_EQ(written.code, c.code) << written.err;
        EXPECT_EQ(written.err, script.string() + c.note + "\n");
        for (const auto& [redirection, reason] : {std::pair{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}}) {
            SCOPED_TRACE(redirection);
            const Result r = DdhostRedirected(args, std::string("< /dev/null ") + redirection);
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.err, cannot + reason + "\n");
        }
    }
}

// How a run ended, as its exit status and the transcript's closing line.
TEST_F(RunCommand, TheExitStatusSaysHowTheRunEnded) {
    struct Case {
        const char* name;
        std::string method, script, sets;
        int code;
        std::string last;
    };
    const Case cases[] = {
        {"ended", "zov_auto_zero", ReadmeExample(), kZeroSets, 0, "Method ended"},
        {"aborted by the user", "temp_offset_cal", "ok\nabort\nok\n", "--set temp_digital_units=32 --set temp_digital_value=21.5", 3,
         "Method aborted by the user"},
        {"ended through its abort methods", "read_di_1_state", "device 149 code 10\nok\n", "", 4, "Method ended through its abort methods"},
        {"ended in an error", "zov_auto_zero", "ok\n", "", 1, "Method ended with an error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Ddhost("run " + c.method + " --script '" + Write("script.txt", c.script).string() + "' " + c.sets);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_TRUE(r.out.ends_with("\n" + c.last + "\n")) << r.out;
        EXPECT_EQ(r.err.empty(), c.code != 1) << r.err;
    }
}

// A script saved with a byte-order mark or with CR LF line ends is the same script as with LF, from
// a file and from a pipe.
TEST_F(RunCommand, AByteOrderMarkAndCrLfLineEndsMakeTheSameScript) {
    const std::string script = ReadmeExample(), mark = "\xEF\xBB\xBF", sets = std::string(" ") + kZeroSets;
    const std::string crlf = Relined(script, {"\r\n"});
    Result lf = Ddhost("run zov_auto_zero --script '" + Write("lf.txt", script).string() + "'" + sets);
    ASSERT_EQ(lf.code, 0) << lf.err;
    for (const auto& [name, text] : {std::pair{"CR LF", crlf}, {"mark", mark + script}, {"mark and CR LF", mark + crlf}}) {
        SCOPED_TRACE(name);
        Result r = Ddhost("run zov_auto_zero --script '" + Write("other.txt", text).string() + "'" + sets);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, lf.out);
        Result piped = Ddhost("run zov_auto_zero" + sets, Write("piped.txt", text));
        EXPECT_EQ(piped.code, 0) << piped.err;
        EXPECT_EQ(piped.err.find("input line"), std::string::npos) << piped.err;
        EXPECT_TRUE(piped.out.ends_with("\nMethod ended\n")) << piped.out;
    }
}

// A lone CR ends a line as LF and CR LF do, in a script file and from a pipe, whatever the ends of the
// other lines: each script runs as its LF form, and a bad line is named by its number counted so.
TEST_F(RunCommand, ALoneCrEndsALine) {
    const ScriptedRun runs[] = {
        {"start_total", "", "# the device refuses the start\ndevice 146 code 16\n"},
        {"set_chana", "", "ok\nchoose 0\nchoose 0\nok\n"},
        {"zov_auto_zero", kZeroSets, kZeroScript},
        {"self_test", "", "bogus\n\nok\n"},
    };
    for (const ScriptedRun& c : runs) {
        SCOPED_TRACE(c.script);
        const Ways plain = RunEachWay(c.method, c.script, c.sets);
        for (const auto& ends : {std::vector<std::string>{"\r"}, {"\r", "\r\n", "\n"}, {"\n", "\r"}, {"\r\n", "\r"}}) {
            SCOPED_TRACE(testing::PrintToString(ends));
            ExpectAlike(RunEachWay(c.method, Relined(c.script, ends), c.sets), plain);
        }
    }
    // The device's refusal is read: the comment ends at its CR (the method asks nothing, so a pipe's
    // lines are never read).
    const Result refused = RunEachWay("start_total", "# the device refuses the start\rdevice 146 code 16\r").script;
    EXPECT_EQ(refused.code, 0) << refused.err;
    EXPECT_NE(refused.out.find("\nSend 146 zov_totalizer_control (totctl=1) -> 16 Access restricted\n"), std::string::npos)
        << refused.out;
    // Line numbers count the lines a lone CR ends, a CR LF being one end (CR CR LF two).
    const fs::path numbered = Write("numbered.txt", "\r\r\nbogus\r\nok\r");
    const std::string unknown = "line 3: unknown answer 'bogus' (ok, choose N, cancel, value X, abort or device ...)\n";
    const Result script = Ddhost("run self_test --script '" + numbered.string() + "'");
    EXPECT_EQ(script.code, 1);
    EXPECT_EQ(script.err, "ddhost: error 0x80070057 (ScriptedUser): " + numbered.string() + " " + unknown);
    const Result piped = Ddhost("run self_test", numbered);
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_EQ(piped.err, kPipedHint + "input " + unknown);
    EXPECT_TRUE(piped.out.ends_with("\n  > ok\nMethod ended\n")) << piped.out;

    // From a pipe a CR ends its line at once, and the LF that comes after it in a later read is part
    // of that end, no line of its own.
    bool answered = false;
    const Result fed = DdhostFed({"run", "self_test"}, [&](int input, pid_t) {
        auto write = [input](const std::string& text) { return ::write(input, text.data(), text.size()) == ssize_t(text.size()); };
        if (!write("bogus\r")) return;
        answered = Holds("err", "'bogus'");
        if (answered) write("\nbad\nok\n");
    });
    ASSERT_TRUE(answered) << "the line ended by a CR was not taken before the next byte came";
    EXPECT_EQ(fed.code, 0) << fed.err;
    EXPECT_EQ(fed.err, kPipedHint + "input line 1: unknown answer 'bogus' (ok, choose N, cancel, value X, abort or device ...)\n" +
                           "input line 2: unknown answer 'bad' (ok, choose N, cancel, value X, abort or device ...)\n");
    EXPECT_TRUE(fed.out.ends_with("\n  > ok\nMethod ended\n")) << fed.out;
}

// The end of piped answers aborts at the prompt as Ctrl-D does: the abort methods run and their
// prompts take their defaults. The hint names every answer.
TEST_F(RunCommand, TheEndOfPipedAnswersAbortsAndRunsTheAbortMethods) {
    Result r = Ddhost("run zov_auto_zero", Write("piped.txt", "ok\n"));
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("  > (end of input)\nAbort: the abort methods run: abort_auto_zero\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  Send 184 "), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\nMethod aborted by the user\n")) << r.out;
    EXPECT_EQ(r.err, "Answer each prompt with: ok, choose N, cancel, value X, abort or device ... (the end of input aborts)\n");
}

// A piped line is at most as long as a whole script (4194304 bytes): a longer one, or input that
// never ends its line, ends the run with one short error, and the tool's memory stays small.
TEST_F(RunCommand, AnOverlongPipedLineEndsTheRunWithOneShortError) {
    const fs::path big = Write("big.txt", std::string(10u << 20, 'x') + "\nok\n");
    for (const fs::path& input : {big, fs::path("/dev/zero")}) {
        SCOPED_TRACE(input.string());
        Result r = Ddhost("run zov_auto_zero", input);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.ends_with("\nMethod ended with an error\n")) << r.out.substr(0, 1000);
        const size_t at = r.err.find("\nddhost: error 0x80070057 (ScriptedUser): input line 1: the line is longer than 4194304 bytes (it starts '");
        EXPECT_NE(at, std::string::npos) << r.err.substr(0, 1000);
        EXPECT_EQ(r.err.find('\n', at + 1), r.err.size() - 1) << "one error line";
        EXPECT_LT(r.err.size(), 2000u);
    }
#if !QZ_ADDRESS_SANITIZER  // the sanitizer's own memory would count
    rusage used{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &used), 0);
    EXPECT_LT(used.ru_maxrss, 100 * 1024) << "kilobytes at the most";
#endif
}

// A piped line of exactly the cap (4194304 bytes before its LF, CR LF or lone CR: no byte of its end
// counts) is a line, an unknown answer after which the run goes on; one byte more is too long, even
// when its line end has already come.
TEST_F(RunCommand, APipedLineOfTheCapIsALineAndOneByteMoreIsTooLong) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
        const fs::path atCap = Write("cap.txt", std::string(4194304, 'x') + end + "ok" + end);
        const fs::path overCap = Write("over.txt", std::string(4194305, 'x') + end + "ok" + end);
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(pipe ? "piped from cat" : "< file");
            auto run = [&](const fs::path& input) {
                return pipe ? DdhostRedirected("run zov_auto_zero", "", "cat '" + input.string() + "'")
                            : DdhostRedirected("run zov_auto_zero", "< '" + input.string() + "'");
            };
            Result r = run(atCap);
            EXPECT_EQ(r.code, 3) << r.err.substr(0, 1000);
            EXPECT_EQ(r.err, kPipedHint + "input line 1: unknown answer '" + std::string(200, 'x') +
                                 "...' (4194304 bytes) (ok, choose N, cancel, value X, abort or device ...)\n");
            EXPECT_NE(r.out.find("Acknowledge: WARN-Loop should be removed from automatic control\n  > ok\n"), std::string::npos) << r.out;
            EXPECT_TRUE(r.out.ends_with("\nMethod aborted by the user\n")) << r.out;

            r = run(overCap);
            EXPECT_EQ(r.code, 1) << r.err.substr(0, 1000);
            EXPECT_EQ(r.err, kPipedHint + "ddhost: error 0x80070057 (ScriptedUser): input line 1: the line is longer than 4194304 bytes (it starts '" +
                                 std::string(200, 'x') + "...')\n");
            EXPECT_TRUE(r.out.ends_with("\nAcknowledge: WARN-Loop should be removed from automatic control\nMethod ended with an error\n")) << r.out;
        }
    }
    // The CR and the LF of a line of the cap come in two reads of a pipe: once the tool has read the
    // CR (the pipe holds nothing more), the LF ends the line, which is then as from a file.
    const Result file = Ddhost("run zov_auto_zero", Write("cap.txt", std::string(4194304, 'x') + "\r\nok\r\n"));
    bool readApart = false;
    Result r = DdhostFed({"run", "zov_auto_zero"}, [&](int input, pid_t) {
        auto write = [input](const std::string& text) {
            for (size_t at = 0; at < text.size();) {
                const ssize_t n = ::write(input, text.data() + at, text.size() - at);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                at += size_t(n);
            }
            return true;
        };
        if (!write(std::string(4194304, 'x') + "\r")) return;
        for (int tries = 0, waiting = 1; tries < 3000 && waiting > 0; ++tries) {
            if (ioctl(input, FIONREAD, &waiting) != 0) return;
            if (waiting > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            readApart = waiting == 0;
        }
        if (readApart) write("\nok\r\n");
    });
    ASSERT_TRUE(readApart) << "the tool did not read the CR";
    EXPECT_EQ(r.code, 3) << r.err.substr(0, 1000);
    EXPECT_EQ(r.err, file.err);
    EXPECT_EQ(r.out, file.out);
}

// The last line of piped answers or of a file is an answer though no line end follows it, however
// short: the run goes as with the line ended. A one-byte line is an unknown answer, asked again.
TEST_F(RunCommand, TheLastLineWithoutALineEndIsAnAnswer) {
    const std::string prompt = "\nAcknowledge: No Device Problems seen during Selftest\n";
    struct Case {
        std::string answer;
        int code;
        std::string last, err;  // the transcript's end, and stderr
    };
    const Case cases[] = {
        {"ok", 0, prompt + "  > ok\nMethod ended\n", kPipedHint},
        {"x", 3, prompt + "  > (end of input)\nAbort: the abort methods run: (none)\nMethod aborted by the user\n",
         kPipedHint + "input line 1: unknown answer 'x' (ok, choose N, cancel, value X, abort or device ...)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const Result ended = Ddhost("run self_test", Write("ended.txt", c.answer + "\n"));
        EXPECT_EQ(ended.code, c.code) << ended.err;
        EXPECT_TRUE(ended.out.ends_with(c.last)) << ended.out;
        EXPECT_EQ(ended.err, c.err);
        const fs::path file = Write("unended.txt", c.answer);
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(pipe ? "piped from cat" : "< file");
            Result r = pipe ? DdhostRedirected("run self_test", "", "cat '" + file.string() + "'")
                            : DdhostRedirected("run self_test", "< '" + file.string() + "'");
            EXPECT_EQ(r.code, c.code);
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(r.out, ended.out);
        }
    }
}

// A value given during a run is checked against the library the run loaded, never opened again by its
// path: a device line piped after the library's file was removed is still checked and applied,
// whether or not values were given with --set before the run.
TEST_F(RunCommand, ADeviceValueIsCheckedAgainstTheLibraryLoadedThoughItsFileIsGone) {
    const char* built = std::getenv("QZ_COMPONENT_LIBRARY");
    ASSERT_NE(built, nullptr);
    for (const std::string sets : {"", " --set rt_sigma=0.5"}) {
        SCOPED_TRACE(sets.empty() ? "no --set" : sets);
        const fs::path library = dir_ / "copy.so";
        fs::copy_file(built, library, fs::copy_options::overwrite_existing);
        fs::remove(dir_ / "out");
        // The lines come once the run shows its first prompt, after the file is removed.
        // The wait ends after 30 seconds: a run that ends before its first prompt fails the test.
        const std::string feed = "(end=$(($(date +%s) + 30)); until grep -q 'WARN-Loop' '" + (dir_ / "out").string() +
                                 "' 2>/dev/null; do [ $(date +%s) -lt $end ] || exit 1; sleep 0.05; done; rm '" +
                                 library.string() + "'; printf 'ok\\ndevice set rt_zero=7\\nok\\nok\\nok\\nok\\n')";
        Result r = DdhostRedirected("run zov_auto_zero --library '" + library.string() + "'" + sets, "", feed);
        EXPECT_FALSE(fs::exists(library));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, kPipedHint);
        EXPECT_NE(r.out.find("\nZero:  7.00\n"), std::string::npos) << r.out;
    }
}

// A run makes its frame's data model and, when a value is first checked, one for the check's frame,
// which serves every value of the run: those given with --set and a script's device set alike. The
// data models are counted as the class objects the tool asks of the component, through a library
// that logs each request and passes it on.
TEST_F(RunCommand, OneCheckFrameServesEveryValueOfARun) {
    const char* counter = QZ_CLASS_OBJECT_COUNTER;
    const char* built = std::getenv("QZ_COMPONENT_LIBRARY");
    ASSERT_NE(built, nullptr);
    const fs::path log = dir_ / "class-objects.txt";
    struct Case {
        const char* what;
        std::string sets, script;
        int dataModels;
    };
    const Case cases[] = {
        {"no value given", "", "ok\nok\nok\nok\nok\n", 1},
        {"a device set", "", "ok\ndevice set rt_zero=7\nok\nok\nok\nok\n", 2},
        {"--set and a device set", " --set rt_sigma=0.5", "ok\ndevice set rt_zero=7\nok\nok\nok\nok\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(log);
        setenv("QZ_CLASS_OBJECT_LOG", log.c_str(), 1);
        setenv("QZ_COUNTED_LIBRARY", built, 1);
        Result r = Ddhost("--library '" + std::string(counter) + "' run zov_auto_zero --script '" + Write("script.txt", c.script).string() + "'" + c.sets);
        unsetenv("QZ_CLASS_OBJECT_LOG");
        unsetenv("QZ_COUNTED_LIBRARY");
        EXPECT_EQ(r.code, 0) << r.err;
        std::istringstream requests(Read(log));
        int dataModels = 0;
        for (std::string line; std::getline(requests, line);) dataModels += line == qz::ToString(qz::frame::clsid::DDDataModel);
        EXPECT_EQ(dataModels, c.dataModels) << Read(log);
    }
}

// A check whose frame cannot be made (the component refuses the check's data model, the second
// class object a run or a dump asks for, while the frame of the run or dump itself loads) refuses
// every value given, naming the variable: with --set of run and of dump, and each piped `device set`
// line, the second and third as the first. A value that would fit is not taken: nothing of the run changes.
TEST_F(RunCommand, AValueThatCannotBeCheckedIsRefusedByEveryGiver) {
    const char* built = std::getenv("QZ_COMPONENT_LIBRARY");
    ASSERT_NE(built, nullptr);
    const std::string counter = QZ_CLASS_OBJECT_COUNTER;
    const std::string refused = "the value of 'rt_zero' cannot be checked: " + counter + ": DllGetClassObject failed for class " +
                                qz::ToString(qz::frame::clsid::DDDataModel) + ": 0x80040111 (class not available)\n";
    const Result plain = Ddhost("run zov_auto_zero", Write("answers.txt", "ok\nok\nok\nok\nok\n"));
    ASSERT_EQ(plain.code, 0) << plain.err;
    struct Case {
        const char* what;
        std::string args, feed;  // no feed: stdin is /dev/null
        int code;
        std::string out, err;
    };
    const Case cases[] = {
        {"run --set", "run zov_auto_zero --set rt_zero=5", "", 1, "", "ddhost: error 0x80070057 (ddhost): --set rt_zero: " + refused},
        {"dump --set", "dump rt_zero --set rt_zero=5", "", 1, "", "ddhost: error 0x80070057 (ddhost): --set rt_zero: " + refused},
        // Three times: the error kept after the first is raised again each time, the frame never made again.
        {"device set, piped three times", "run zov_auto_zero",
         "printf 'ok\\ndevice set rt_zero=5\\ndevice set rt_zero=5\\ndevice set rt_zero=5\\nok\\nok\\nok\\nok\\n'", 0, plain.out,
         kPipedHint + "input line 2: 'device set': " + refused + "input line 3: 'device set': " + refused + "input line 4: 'device set': " +
             refused},
    };
    setenv("QZ_COUNTED_LIBRARY", built, 1);
    setenv("QZ_REFUSED_CLASS_OBJECT", "2", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = DdhostRedirected("--library '" + counter + "' " + c.args, c.feed.empty() ? "< /dev/null" : "", c.feed);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.out);
    }
    unsetenv("QZ_COUNTED_LIBRARY");
    unsetenv("QZ_REFUSED_CLASS_OBJECT");
}

// A closed standard descriptor is no hole a file the tool opens could fill: closed stdin is input
// that ends at once, and closed stdout is output that cannot be written.
TEST_F(RunCommand, AClosedStandardDescriptorIsEmptyInputOrOutputThatFails) {
    Result r = DdhostRedirected("run self_test", "<&-");
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err == kPipedHint) << "nothing read but the end of input: " << r.err.substr(0, 2000);
    EXPECT_NE(r.out.find("\nAcknowledge: No Device Problems seen during Selftest\n  > (end of input)\n"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\nMethod aborted by the user\n")) << r.out;

    r = DdhostRedirected("run self_test", "< /dev/null >&-");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, kPipedHint + "ddhost: error 0x80004005 (ddhost): cannot write the output: Bad file descriptor\n");

    // Closed stderr is /dev/null while the run waits at its prompt, and the run is as with stderr open.
    const Result open = Ddhost("run self_test", Write("ok.txt", "ok\n"));
    std::string errorGoesTo = "(not read)";
    r = DdhostFed({"run", "self_test"}, [&](int input, pid_t tool) {
        if (!OutputHolds("\nAcknowledge: No Device Problems seen during Selftest\n")) return;
        std::error_code ec;
        errorGoesTo = fs::read_symlink(fs::path("/proc") / std::to_string(tool) / "fd" / "2", ec).string();
        (void)!write(input, "ok\n", 3);
    }, true);
    EXPECT_EQ(errorGoesTo, "/dev/null");
    EXPECT_EQ(r.code, open.code);
    EXPECT_EQ(r.out, open.out);
}

// A number with a fraction at an integer prompt, and NaN at a float prompt, end a script naming the
// line: nothing rounded or NaN is assigned or sent.
TEST_F(RunCommand, AFractionForAnIntegerAndNanForAFloatAreRefused) {
    struct Case {
        const char* name;
        std::string method, script, sets;
        int line;
        std::string value, notShown;
    };
    const Case cases[] = {
        {"register number", "write_modbus_register", "choose 1\nvalue 2.5\n", "", 2, "2.5", "varCoil_Number ="},
        {"register number, half above", "write_modbus_register", "choose 1\nvalue 3.5\n", "", 2, "3.5", "varCoil_Number ="},
        {"fault level", "set_FO_Fault", "choose 0\nvalue nan\n", "", 2, "nan", "fo_fault_level ="},
        {"meter reading", "scaled_dac_trim", "ok\nchoose 0\nok\nok\nvalue nan\n", "--set primary_variable_code=0", 5, "nan", "Send 45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path script = Write("script.txt", c.script);
        Result r = Ddhost("run " + c.method + " --script '" + script.string() + "' " + c.sets);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "ddhost: error 0x80070057 (ScriptedUser): " + script.string() + " line " + std::to_string(c.line) + ": '" +
                             c.value + "' is not a value this prompt takes\n");
        EXPECT_EQ(r.out.find(c.notShown), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    }
}

// A value with blanks inside is entered whole, the blanks kept: at a number's prompt it is no number,
// refused as a whole, from a script naming the line (the run goes as with a word there) and from a
// pipe reported, the next line answering. No prompt of a method takes a text.
TEST_F(RunCommand, AValueWithBlanksInsideIsTakenWhole) {
    struct Case {
        const char* what;
        std::string method, before, value, after;  // the lines before the value, the value, the lines after it
        std::string shown;                          // the value as the error shows it
    };
    const Case cases[] = {
        {"an integer local", "select_acknowledge_alarm", "", "12 34", "value 26\n", "12 34"},
        {"a float device variable", "temp_offset_cal", "ok\n", "12 \t 34", "value 30\nok\nchoose 0\nok\n", "12 \\x09 34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = std::to_string(std::count(c.before.begin(), c.before.end(), '\n') + 1);
        const std::string problem = " line " + line + ": '" + c.shown + "' is not a value this prompt takes\n";
        const Ways word = RunEachWay(c.method, c.before + "value x\n" + c.after);
        const Ways without = RunEachWay(c.method, c.before + c.after);
        const Ways ways = RunEachWay(c.method, c.before + "value " + c.value + "\n" + c.after);
        EXPECT_EQ(ways.script.code, 1);
        EXPECT_EQ(ways.script.err, "ddhost: error 0x80070057 (ScriptedUser): " + (dir_ / "answers.txt").string() + problem);
        EXPECT_EQ(ways.script.out, word.script.out);
        EXPECT_EQ(ways.piped.code, 0) << ways.piped.err;
        EXPECT_EQ(ways.piped.err, kPipedHint + "input" + problem);
        EXPECT_EQ(ways.piped.out, without.piped.out);
    }
}

// The frame holds the device's values unless asked for one that has read nothing, which sends a
// request item it was not given short; the transcript's first line says which frame it is.
TEST_F(RunCommand, TheFrameHoldsTheDevicesValuesUnlessAskedForAnEmptyOne) {
    struct Case {
        const char* what;
        std::string option;
        std::string first;   // the transcript's first line
        std::string send51;  // command 51 carries the four variable codes, which set_chana does not assign
        std::string last;
        int code;  // the exit status of how the run ended
    };
    const Case cases[] = {
        {"read the device", "", "The frame has read the device: it holds the device's values\n",
         "Send 51 write_transmitter_variable_assignments (primary_variable_code=0, secondary_variable_code=1, "
         "tertiary_variable_code=5, fourth_variable_code=3) -> 0 No specific error\n",
         "Method ended\n", 0},
        {"empty", " --empty-frame", "The frame has read nothing: it holds only the values given with --set\n",
         "Send 51 write_transmitter_variable_assignments (primary_variable_code=(no value), secondary_variable_code=(no value), "
         "tertiary_variable_code=(no value), fourth_variable_code=(no value)) -> 5 Too few data bytes received\n",
         "Method ended through its abort methods\n", 4},
        {"empty, given a value", " --empty-frame --set tertiary_variable_code=0",
         "The frame has read nothing: it holds only the values given with --set\n",
         "Send 51 write_transmitter_variable_assignments (primary_variable_code=(no value), secondary_variable_code=(no value), "
         "tertiary_variable_code=0, fourth_variable_code=(no value)) -> 5 Too few data bytes received\n",
         "Method ended through its abort methods\n", 4},
    };
    fs::path script = Write("chana.txt", "ok\nchoose 0\nchoose 1\nok\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = Ddhost("run set_chana --script '" + script.string() + "'" + c.option);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.first);
        EXPECT_NE(r.out.find(c.send51), std::string::npos) << r.out;
        EXPECT_TRUE(r.out.ends_with(c.last)) << r.out;
    }
}

// A flag's value reads as true or false as the tool names them (words in any case, one letter or
// sign, a whole decimal number above 0 or not, blanks around it parting nothing); anything else is
// refused by name, and the flag's last use counts.
TEST_F(RunCommand, AFlagsValueReadsAsTrueOrFalseOrIsRefused) {
    const std::string empty = "The frame has read nothing: it holds only the values given with --set\n";
    const std::string read = "The frame has read the device: it holds the device's values\n";
    const std::string isEmpty = "the value is empty";
    auto notTrueOrFalse = [](const std::string& shown) { return "'" + shown + "' is not true or false"; };
    struct Case {
        std::string options;  // as a shell reads them (single quotes keep every blank and line end)
        std::string first;    // the transcript's first line, or nothing when refused
        std::string refused;  // why the value is refused
    };
    const Case cases[] = {
        {"--empty-frame", empty, ""},
        {"--empty-frame=true", empty, ""},      {"--empty-frame=TRUE", empty, ""},   {"--empty-frame=On", empty, ""},
        {"--empty-frame=yes", empty, ""},       {"--empty-frame=ENABLE", empty, ""}, {"--empty-frame=t", empty, ""},
        {"--empty-frame=Y", empty, ""},         {"--empty-frame=+", empty, ""},
        {"--empty-frame=false", read, ""},      {"--empty-frame=False", read, ""},   {"--empty-frame=off", read, ""},
        {"--empty-frame=NO", read, ""},         {"--empty-frame=disable", read, ""}, {"--empty-frame=f", read, ""},
        {"--empty-frame=n", read, ""},          {"--empty-frame=-", read, ""},
        {"--empty-frame=1", empty, ""},         {"--empty-frame=0", read, ""},       {"--empty-frame=-1", read, ""},
        {"--empty-frame=2", empty, ""},         {"--empty-frame=+5", empty, ""},     {"--empty-frame=-0", read, ""},
        {"--empty-frame=00", read, ""},         {"--empty-frame=9223372036854775807", empty, ""},
        {"--empty-frame=-9223372036854775808", read, ""},
        // A whole number of any length reads by its sign.
        {"--empty-frame=9223372036854775808", empty, ""},     {"--empty-frame=-9223372036854775809", read, ""},
        {"--empty-frame=000000000000000000000000000001", empty, ""},
        {"--empty-frame=+000000000000000000000000000000", read, ""},
        {"--empty-frame=99999999999999999999", empty, ""},      {"--empty-frame=-99999999999999999999", read, ""},
        // Each blank parts nothing before or after the value; a line end is no blank.
        {"'--empty-frame= 1'", empty, ""},      {"'--empty-frame=1 '", empty, ""},   {"'--empty-frame=\tfalse\t'", read, ""},
        {"'--empty-frame=\v1'", empty, ""},   {"'--empty-frame=0\v'", read, ""},
        {"'--empty-frame=\fon'", empty, ""},  {"'--empty-frame=off\f'", read, ""},
        {"'--empty-frame=\n1'", "", notTrueOrFalse("\\x0A1")}, {"'--empty-frame=1\r'", "", notTrueOrFalse("1\\x0D")},
        {"'--empty-frame=1\r\n'", "", notTrueOrFalse("1\\x0D\\x0A")},
        // An empty value, or blanks alone, is refused as empty, never read as the bare flag.
        {"--empty-frame=", "", isEmpty},        {"'--empty-frame= '", "", isEmpty},  {"'--empty-frame=\t\v\f '", "", isEmpty},
        {"--empty-frame={}", "", notTrueOrFalse("{}")},
        {"--empty-frame=1.5", "", notTrueOrFalse("1.5")},
        {"--empty-frame=--1", "", notTrueOrFalse("--1")},       {"--empty-frame=1e3", "", notTrueOrFalse("1e3")},
        {"--empty-frame=maybe", "", notTrueOrFalse("maybe")},   {"--empty-frame=12abc", "", notTrueOrFalse("12abc")},
        {"--empty-frame=0x10", "", notTrueOrFalse("0x10")},     {"--empty-frame=+-1", "", notTrueOrFalse("+-1")},
        {"--empty-frame=tru", "", notTrueOrFalse("tru")},       {"--empty-frame=yess", "", notTrueOrFalse("yess")},
        {"'--empty-frame=1 2'", "", notTrueOrFalse("1 2")},
        {"--empty-frame --empty-frame=0", read, ""},
        {"--empty-frame=0 --empty-frame", empty, ""},
        {"--empty-frame=maybe --empty-frame", "", notTrueOrFalse("maybe")},
        {"--empty-frame= --empty-frame", "", isEmpty},
    };
    fs::path script = Write("abort.txt", "abort\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Result r = Ddhost("run self_test --script '" + script.string() + "' " + c.options);
        if (c.first.empty()) {
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "ddhost: --empty-frame: " + c.refused + " (run with --help for usage)\n");
        } else {
            EXPECT_EQ(r.code, 3) << r.err;
            EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.first);
            EXPECT_EQ(r.err, "");
        }
    }
    // The flag's spelling as another option's value is that option's value, not a use of the flag.
    Result asScript = Ddhost("run self_test --script --empty-frame=");
    EXPECT_EQ(asScript.code, 1);
    EXPECT_EQ(asScript.err, "ddhost: error 0x80070057 (ScriptedUser): cannot use the script '--empty-frame=': No such file or directory\n");
    Result asSet = Ddhost("run self_test --script '" + script.string() + "' --set --empty-frame=");
    EXPECT_EQ(asSet.code, 1);
    EXPECT_EQ(asSet.err, "ddhost: error 0x80070057 (ddhost): no item named '--empty-frame' of kind variable\n");
}

// The tool reads an option's value as the parser does: the argument after an option that takes one
// is its value, and no option follows a lone "--" while the method is still to come. With a file
// named --empty-frame, the spaced --script reads it and the frame has read the device; --script= is
// the empty value, refused, whatever follows it.
TEST_F(RunCommand, TheToolReadsTheFlagWhereTheParserDoes) {
    Write("--empty-frame", "abort\n");
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const Result spaced = Ddhost("run zov_auto_zero --script --empty-frame");
    const std::vector<Result> refused = {Ddhost("run zov_auto_zero --script= --empty-frame"),
                                         Ddhost("run zov_auto_zero --script= -- --empty-frame"),
                                         Ddhost("run zov_auto_zero --script= -- --empty-frame=x")};
    const Result afterDashes = Ddhost("run --script --empty-frame -- --empty-frame=");
    const Result leftOver = Ddhost("run zov_auto_zero --script --empty-frame -- --empty-frame=");
    fs::current_path(before);
    EXPECT_EQ(spaced.code, 3) << spaced.err;
    EXPECT_EQ(spaced.out.substr(0, spaced.out.find('\n') + 1), "The frame has read the device: it holds the device's values\n");
    for (const Result& r : refused) {
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: --script: the value is empty (run with --help for usage)\n");
    }
    // The method still to come: what follows "--" is the method's name, not a use of the flag.
    EXPECT_EQ(afterDashes.code, 1);
    EXPECT_EQ(afterDashes.out, "");
    EXPECT_EQ(afterDashes.err, "ddhost: error 0x80070057 (ddhost): no item named '--empty-frame=' of kind method\n");
    // The method given: the rest goes back to the global options, which have no such flag.
    EXPECT_EQ(leftOver.code, 2);
    EXPECT_EQ(leftOver.out, "");
    EXPECT_EQ(leftOver.err, "ddhost: The following argument was not expected: --empty-frame= (run with --help for usage)\n");
}

// An empty script name is refused, never read as no script: answers waiting in a pipe or a file on
// stdin are not taken instead.
TEST_F(RunCommand, AnEmptyScriptNameIsRefusedWhereverTheInputComesFrom) {
    const std::string refused = "ddhost: --script: the value is empty (run with --help for usage)\n";
    const fs::path answers = Write("answers.txt", "ok\nok\n");
    for (const Result& r : {Ddhost("run zov_auto_zero --script ''", answers),
                            DdhostRedirected("run zov_auto_zero --script ''", "", "printf 'ok\\nok\\n'")}) {
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, refused);
    }
}

// A fed tool never outlives its test: when feeding throws, the tool, waiting at its prompt for input,
// is gone, killed and reaped, by the time the exception reaches the test.
TEST_F(RunCommand, AFedToolEndsWhenFeedingItThrows) {
    pid_t started = -1;
    bool atPrompt = false;
    EXPECT_THROW(DdhostFed({"run", "self_test"}, [&](int, pid_t tool) {
        started = tool;
        atPrompt = OutputHolds("\nAcknowledge: No Device Problems seen during Selftest\n");
        throw std::runtime_error("feeding failed");
    }), std::runtime_error);
    ASSERT_GT(started, 0);
    EXPECT_TRUE(atPrompt) << Read(dir_ / "out");
    EXPECT_TRUE(kill(started, 0) == -1 && errno == ESRCH) << "the tool still runs or waits to be reaped";
}

TEST_F(RunCommand, AMethodThatDoesNotExistIsNamed) {
    Result r = Ddhost("run no_such_method --script '" + Write("empty.txt", "").string() + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("no item named 'no_such_method' of kind method"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace run_command_test
