// `ddhost run` with a person at a terminal, driven through a pseudo-terminal: the marker that asks
// for an answer, a timed message that passes by itself and a plain message that passes at once (but
// takes a line typed ahead), an abort typed during a timed message, the end of input (Ctrl-D) and an
// interrupt (Ctrl-C) as an abort, and a line longer than the cap; and, with answers from a pipe or a
// script, an interrupt while waiting or running, one the tool was started to ignore, and a plain
// message that waits for its line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace terminal_run_test {
namespace {

using Clock = std::chrono::steady_clock;
using cli_test::StartedTool;

// Where ddhost run takes its answers from: a terminal, or a pipe (its output then goes to another).
enum class Answers { AtTerminal, FromPipe };

// What a small output pipe takes of the tool's output before the tool blocks.
constexpr long kSmallPipeBytes = 4096;

// How the tool is started: with Ctrl-C ignored, as a shell script's background job starts it; and
// (with answers from a pipe) with an output pipe that takes only 4 KiB, on which it blocks until read.
struct Start {
    bool interruptIgnored = false;
    bool smallOutputPipe = false;
};

// ddhost run in a pseudo-terminal of its own, or between two pipes: what it writes, and what is typed.
class Terminal {
public:
    explicit Terminal(const std::vector<std::string>& args, Answers answers = Answers::AtTerminal, Start start = {})
        : answers_(answers) {
        std::string slave;
        int input[2] = {-1, -1}, output[2] = {-1, -1};
        signal(SIGPIPE, SIG_IGN);  // typing to a tool that has ended fails instead of ending the test
        if (answers == Answers::AtTerminal) {
            in_ = out_ = posix_openpt(O_RDWR | O_NOCTTY);
            if (in_ < 0 || grantpt(in_) != 0 || unlockpt(in_) != 0) return;
            slave = ptsname(in_);
        } else {
            if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return;
            in_ = input[1];
            out_ = output[0];
            // A pipe holds a page at the least: on pages larger than 4 KiB, filler that reading skips
            // takes the rest. No start when the pipe cannot be made so small.
            const long page = sysconf(_SC_PAGESIZE);
            if (start.smallOutputPipe) {
                skip_ = page > kSmallPipeBytes ? size_t(page - kSmallPipeBytes) : 0;
                const std::string filler(skip_, '.');
                if (page < kSmallPipeBytes || fcntl(out_, F_SETPIPE_SZ, int(page)) != page ||
                    write(output[1], filler.data(), filler.size()) != ssize_t(filler.size())) {
                    for (int end : {input[0], input[1], output[0], output[1]}) close(end);
                    in_ = out_ = -1;
                    return;
                }
            }
        }
        std::vector<std::string> argv = {std::getenv("QZ_DDHOST")};
        argv.insert(argv.end(), args.begin(), args.end());
        tool_.Start(fork());
        if (tool_.Pid() == 0) {
            setsid();
            signal(SIGINT, start.interruptIgnored ? SIG_IGN : SIG_DFL);  // kept across exec
            int fd = answers == Answers::AtTerminal ? open(slave.c_str(), O_RDWR) : output[1];
            if (fd < 0) _exit(127);
            if (answers == Answers::AtTerminal) ioctl(fd, TIOCSCTTY, 0);
            dup2(answers == Answers::AtTerminal ? fd : input[0], 0);
            dup2(fd, 1);
            dup2(fd, 2);
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            execv(raw[0], raw.data());
            _exit(127);
        }
        for (int end : {input[0], output[1]})
            if (end >= 0) close(end);
    }
    ~Terminal() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0 && out_ != in_) close(out_);
    }
    bool Started() const { return in_ >= 0 && out_ >= 0 && tool_.Pid() > 0; }

    // Reads until the output holds `text` after what was read before; false after `seconds`.
    bool WaitFor(const std::string& text, double seconds = 20) {
        auto until = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        for (;;) {
            if (size_t at = output_.find(text, seen_); at != std::string::npos) {
                seen_ = at + text.size();
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0 || !ReadSome(int(left))) return false;
        }
    }
    // Waits for a prompt that starts with `shown` and, at the terminal, for its marker.
    bool WaitForPrompt(const std::string& shown, const std::string& marker) {
        return WaitFor(shown) && (answers_ != Answers::AtTerminal || WaitFor(marker));
    }
    // Waits for the prompt's marker, then types the line; false when the marker did not come.
    bool Answer(const std::string& marker, const std::string& line) {
        if (!WaitFor(marker)) return false;
        return Type(line + "\n");
    }
    // Types the text whole; false when the tool stopped reading it.
    bool Type(const std::string& text) {
        for (size_t at = 0; at < text.size();) {
            ssize_t n = write(in_, text.data() + at, text.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            at += size_t(n);
        }
        return true;
    }
    // The end of input at the start of a line, as Ctrl-D gives it; from a pipe, its write end closed.
    void EndOfInput() {
        if (answers_ == Answers::AtTerminal) return TypeControl(VEOF);
        close(in_);
        in_ = -1;
    }
    // Waits, without reading, until `bytes` of output wait to be read; false after `seconds`.
    bool OutputWaiting(int bytes, double seconds = 20) {
        for (auto until = Clock::now() + std::chrono::milliseconds(long(seconds * 1000)); Clock::now() < until; usleep(10 * 1000)) {
            int waiting = 0;
            if (ioctl(out_, FIONREAD, &waiting) == 0 && size_t(waiting) >= skip_ + size_t(bytes)) return true;
        }
        return false;
    }
    // Reads on to the end of the line where the text last waited for ended: what follows that text.
    std::string RestOfLine() {
        const size_t from = seen_;
        return WaitFor("\n") ? output_.substr(from, seen_ - 1 - from) : "(no line end)";
    }
    // An interrupt, as Ctrl-C gives it: typed at the terminal, or sent to the tool reading a pipe.
    void Interrupt() {
        if (answers_ == Answers::AtTerminal) TypeControl(VINTR);
        else kill(tool_.Pid(), SIGINT);
    }
    // Takes the terminal out of canonical mode, without echo: each byte typed reaches the tool at once,
    // and a line is as long as it is typed.
    void ByteByByte() {
        termios t{};
        tcgetattr(in_, &t);
        t.c_lflag &= ~tcflag_t(ICANON | ECHO);
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        tcsetattr(in_, TCSANOW, &t);
    }
    // Waits for the tool to end: its exit code (128 + the signal when a signal ended it), -1 when it
    // did not end in time.
    int Exit(double seconds = 20) {
        auto until = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        while (Clock::now() < until) {
            ReadSome(50);
            int status = 0;
            if (tool_.Ended(status)) {
                while (ReadSome(50)) {
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
            }
        }
        return -1;
    }
    // The output, with the terminal's CR LF as LF.
    const std::string& Output() const { return output_; }

private:
    // Types the terminal's control character `which` (an index of c_cc).
    void TypeControl(int which) {
        termios t{};
        tcgetattr(in_, &t);
        Type(std::string(1, char(t.c_cc[which])));
    }
    bool ReadSome(int milliseconds) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, milliseconds) <= 0) return false;
        char chunk[4096];
        ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        std::string_view read(chunk, size_t(n));
        const size_t skipped = std::min(skip_, read.size());
        read.remove_prefix(skipped);
        skip_ -= skipped;
        for (char c : read)
            if (c != '\r') output_ += c;
        return true;
    }

    Answers answers_;
    int in_ = -1;   // what is typed goes here
    int out_ = -1;  // what the tool writes comes from here (at a terminal the same)
    StartedTool tool_;  // killed and reaped, when it has not ended, after the descriptors are closed
    size_t skip_ = 0;  // filler in the output pipe, ahead of the tool's output
    std::string output_;
    size_t seen_ = 0;
};

const std::vector<std::string> kAutoZero = {"run", "zov_auto_zero", "--set", "rt_zero=0.25", "--set", "rt_sigma=0.5"};
constexpr const char* kOk = "[ok, abort] > ";  // the marker of an acknowledgement
constexpr const char* kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";

// Answers the auto zero's first prompt; true once its second one waits for an answer.
bool AtTheSecondPrompt(Terminal& t) {
    return t.Started() && t.WaitForPrompt(kWarning, kOk) && t.Type("ok\n") && t.WaitForPrompt("Acknowledge: Flow must be zero", kOk);
}

TEST(TerminalRun, APromptEndsWithItsMarkerAndATimedMessagePassesByItself) {
    Terminal t(kAutoZero);
    ASSERT_TRUE(t.Started());
    // The cursor waits on the prompt's own line, after the answers it takes.
    ASSERT_TRUE(t.WaitFor(std::string(kWarning) + "\n" + kOk)) << t.Output();
    ASSERT_TRUE(t.Type("ok\n"));
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    // The device is not calibrating: one progress message for 2 s, passing without input.
    auto shown = Clock::now();
    ASSERT_TRUE(t.WaitFor("Delay 2 s: Calibration in Progress")) << t.Output();
    ASSERT_TRUE(t.WaitFor("[passes in 2 s, or ok, abort] > ")) << t.Output();
    ASSERT_TRUE(t.WaitFor("  > (passed after 2 s)\nSend 48", 10)) << t.Output();
    EXPECT_GE(Clock::now() - shown, std::chrono::milliseconds(1900)) << "shown for its time";
    ASSERT_TRUE(t.WaitFor("Acknowledge: Auto Zero Complete")) << t.Output();
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    EXPECT_EQ(t.Exit(), 0) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("Method ended\n")) << t.Output();
}

TEST(TerminalRun, AnAbortTypedDuringATimedMessageIsTakenThere) {
    Terminal t(kAutoZero);
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.WaitFor(kOk)) << t.Output();
    // A device line typed at the terminal applies from then on: the calibration stays in progress.
    ASSERT_TRUE(t.Type("device 48 byte 5=0x10\n"));
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.Answer("[passes in 2 s, or ok, abort] > ", "abort")) << t.Output();
    ASSERT_TRUE(t.WaitFor("  > abort\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
    ASSERT_TRUE(t.WaitFor("  Send 184")) << t.Output();
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    EXPECT_EQ(t.Exit(), 3) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("Method aborted by the user\n")) << t.Output();
    EXPECT_EQ(t.Output().find("passed after"), std::string::npos) << "the abort came before the time was up";
}

TEST(TerminalRun, EndOfInputAbortsAtThePromptAndRunsTheAbortMethods) {
    Terminal t(kAutoZero);
    ASSERT_TRUE(AtTheSecondPrompt(t)) << t.Output();
    t.EndOfInput();
    // The abort methods' own prompts take their defaults once the input has ended.
    ASSERT_TRUE(t.WaitFor("  > (end of input)\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
    EXPECT_EQ(t.Exit(), 3) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("    > (end of input)\nMethod aborted by the user\n")) << t.Output();
    EXPECT_EQ(t.Output().find("ddhost: error"), std::string::npos) << t.Output();
}

// Ctrl-C at a prompt aborts there as an abort answer does, at the terminal and from a pipe alike: the
// abort methods run (the output the method fixed is released) and take their answers from the same
// source; a second Ctrl-C ends at once.
TEST(TerminalRun, CtrlCAbortsAtThePromptAndASecondEndsAtOnce) {
    for (Answers answers : {Answers::AtTerminal, Answers::FromPipe}) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::string(answers == Answers::AtTerminal ? "at the terminal, " : "from a pipe, ") +
                         (second ? "a second Ctrl-C" : "one Ctrl-C"));
            Terminal t(kAutoZero, answers);
            ASSERT_TRUE(AtTheSecondPrompt(t)) << t.Output();
            t.Interrupt();
            ASSERT_TRUE(t.WaitFor("  > (interrupted)\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
            ASSERT_TRUE(t.WaitFor("  Send 184")) << t.Output();
            ASSERT_TRUE(t.WaitForPrompt("  Acknowledge: NOTE-Loop may be returned to automatic control", kOk)) << t.Output();
            if (second) {
                t.Interrupt();
                EXPECT_EQ(t.Exit(), 128 + SIGINT) << t.Output();
                EXPECT_EQ(t.Output().find("Method aborted by the user"), std::string::npos) << t.Output();
                continue;
            }
            ASSERT_TRUE(t.Type("ok\n"));
            EXPECT_EQ(t.Exit(), 3) << t.Output();
            EXPECT_TRUE(t.Output().ends_with("    > ok\nMethod aborted by the user\n")) << t.Output();
        }
    }
}

// A plain message shows its prompt and returns at once: at the terminal the density calibration goes
// on past its progress message without an answer.
TEST(TerminalRun, APlainMessagePassesAtOnce) {
    Terminal t({"run", "dencal_a"});
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.Answer("[value X, or ok to keep it, abort] > ", "ok")) << t.Output();
    ASSERT_TRUE(t.WaitFor("Acknowledge: Perform calibration?\n")) << t.Output();
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.WaitFor("Message: Calibration in Progress...\n[passes at once, abort] > \n  > (passed at once)\nSend 48")) << t.Output();
    ASSERT_TRUE(t.WaitFor("Acknowledge: Density Calibration Complete\n" + std::string(kOk))) << t.Output();
    ASSERT_TRUE(t.Type("ok\n"));
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    EXPECT_EQ(t.Exit(), 0) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("\nMethod ended\n")) << t.Output();
}

// At the terminal a plain message first takes a line already typed, without waiting: typed with the
// answer before it, an abort aborts at the message, and a device line applies before the status read
// that follows the message.
TEST(TerminalRun, APlainMessageTakesALineTypedAhead) {
    for (const char* ahead : {"abort", "device 48 code 16"}) {
        SCOPED_TRACE(ahead);
        Terminal t({"run", "dencal_a"});
        ASSERT_TRUE(t.Started());
        ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
        ASSERT_TRUE(t.Answer("[value X, or ok to keep it, abort] > ", "ok")) << t.Output();
        ASSERT_TRUE(t.WaitForPrompt("Acknowledge: Perform calibration?\n", kOk)) << t.Output();
        // One write; in canonical mode the tool's read gets one line of it at a time.
        ASSERT_TRUE(t.Type("ok\n" + std::string(ahead) + "\n"));
        if (ahead == std::string("abort")) {
            ASSERT_TRUE(t.WaitFor("Message: Calibration in Progress...\n[passes at once, abort] > ")) << t.Output();
            EXPECT_EQ(t.RestOfLine(), "  > abort") << t.Output();
            ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
            EXPECT_EQ(t.Exit(), 3) << t.Output();
            EXPECT_TRUE(t.Output().ends_with("\nMethod aborted by the user\n")) << t.Output();
            continue;
        }
        ASSERT_TRUE(t.WaitFor("Message: Calibration in Progress...\n")) << t.Output();
        ASSERT_TRUE(t.WaitFor("  > (passed at once)\nSend 48 ")) << t.Output();
        EXPECT_TRUE(t.RestOfLine().starts_with("read_additional_transmitter_status -> 16 ")) << t.Output();
    }
}

// A typed line is read as written: a zero-padded number is decimal, and blanks after the last word
// part nothing.
TEST(TerminalRun, ATypedLineIsReadAsWritten) {
    Terminal t({"run", "set_chana"});
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.WaitFor(kOk)) << t.Output();
    ASSERT_TRUE(t.Type("device 210 code 016 \t\n"));
    ASSERT_TRUE(t.Type("ok\t \n"));
    ASSERT_TRUE(t.WaitFor("Send 210 read_output_channel_setup -> 16 Access restricted\n")) << t.Output();
    ASSERT_TRUE(t.Answer("[passes in 2 s, or ok, abort] > ", "abort ")) << t.Output();
    EXPECT_EQ(t.Exit(), 3) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("\nMethod aborted by the user\n")) << t.Output();
    EXPECT_EQ(t.Output().find("input line"), std::string::npos) << t.Output();
}

// From a pipe a plain or timed message takes its line like any other prompt, however late the line
// comes: well after the message was shown, or after the timed message's time has passed (an abort
// there sends no release command 40).
TEST(TerminalRun, FromAPipeAMessageWaitsForItsLine) {
    struct Case {
        const char* method;
        std::string typed, shown;
        int waitMilliseconds;
    };
    const Case cases[] = {
        {"dencal_a", "ok\nok\nok\n", "Message: Calibration in Progress...\n", 500},
        {"leave_fixed_current_mode", "", "Delay 3 s: Returning fld dev to original output\n", 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Terminal t({"run", c.method}, Answers::FromPipe);
        ASSERT_TRUE(t.Started());
        ASSERT_TRUE(t.Type(c.typed));
        ASSERT_TRUE(t.WaitFor(c.shown)) << t.Output();
        usleep(useconds_t(c.waitMilliseconds) * 1000);
        ASSERT_TRUE(t.Type("abort\n"));
        ASSERT_TRUE(t.WaitFor("  > ")) << t.Output();
        EXPECT_EQ(t.RestOfLine(), "abort") << t.Output();
        t.EndOfInput();
        EXPECT_EQ(t.Exit(), 3) << t.Output();
        EXPECT_TRUE(t.Output().ends_with("\nMethod aborted by the user\n")) << t.Output();
        EXPECT_EQ(t.Output().find("Send 40 "), std::string::npos) << t.Output();
    }
}

// A script of its own, removed at the end.
struct ScriptFile {
    explicit ScriptFile(const std::string& text) {
        std::string pattern = "/tmp/ddhost-terminal-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) return;
        close(fd);
        path = pattern;
        std::ofstream(path, std::ios::binary) << text;
    }
    ~ScriptFile() {
        if (!path.empty()) unlink(path.c_str());
    }
    std::string path;
};

// An interrupt during a scripted run aborts at the next prompt, though the script has answers left;
// one the tool was started to ignore stays ignored and the run goes on to its end. The calibration
// reports in progress until the loop gives up; the interrupt comes while the run is blocked on its
// unread output in that loop.
TEST(TerminalRun, AnInterruptAbortsAScriptedRunUnlessStartedIgnored) {
    std::string script = "ok\nok\ndevice 48 byte 5=0x10\n";
    for (int pass = 0; pass < 300; ++pass) script += "ok\n";
    const ScriptFile file(script);
    ASSERT_FALSE(file.path.empty());
    struct Case {
        bool ignored;
        int code;
        std::string shown, last;
    };
    const Case cases[] = {
        {false, 3, "  > (interrupted)\nAbort: the abort methods run: abort_auto_zero\n", "Method aborted by the user"},
        {true, 4, "The device did not finish in time", "Method ended through its abort methods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ignored ? "ignored" : "caught");
        Terminal t({"run", "zov_auto_zero", "--script", file.path}, Answers::FromPipe, {.interruptIgnored = c.ignored, .smallOutputPipe = true});
        ASSERT_TRUE(t.Started());
        // Half the pipe: past the first prompts (some 500 bytes), in the loop.
        ASSERT_TRUE(t.OutputWaiting(2048)) << "the run is in the loop";
        t.Interrupt();
        const int code = t.Exit();
        const std::string& out = t.Output();
        const std::string tail = out.substr(out.size() - std::min<size_t>(out.size(), 3000));
        EXPECT_EQ(code, c.code) << tail;
        EXPECT_NE(out.find(c.shown), std::string::npos) << tail;
        EXPECT_EQ(out.find("(interrupted)") != std::string::npos, !c.ignored) << tail;
        // The answers the interrupt or the loop's end left are named after the transcript's last line.
        const size_t last = out.rfind("\n" + c.last + "\n");
        ASSERT_NE(last, std::string::npos) << tail;
        const std::string note = out.substr(last + c.last.size() + 2);
        EXPECT_TRUE(note.starts_with(file.path + ": ")) << note;
        EXPECT_NE(note.find(" answers left unused, the first at line "), std::string::npos) << note;
        EXPECT_EQ(note.find('\n'), note.size() - 1) << note;
    }
}

// Out of canonical mode a line of any length reaches the tool: one longer than the cap (4194304
// bytes, as long as a whole script) ends the run with one short error that shows its start.
TEST(TerminalRun, ALineLongerThanTheCapEndsTheRunWithOneShortError) {
    Terminal t(kAutoZero);
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.WaitForPrompt(kWarning, kOk)) << t.Output();
    t.ByteByByte();
    ASSERT_TRUE(t.Type(std::string(4194305, 'x'))) << "the tool stopped reading before the cap";
    EXPECT_EQ(t.Exit(), 1) << t.Output().substr(0, 2000);
    const std::string error = "ddhost: error 0x80070057 (ScriptedUser): input line 1: the line is longer than 4194304 bytes (it starts '" +
                              std::string(200, 'x') + "...')\n";
    EXPECT_TRUE(t.Output().ends_with(std::string("\n") + kOk + "\nMethod ended with an error\n" + error)) << t.Output().substr(0, 2000);
    EXPECT_EQ(t.Output().find("ddhost: error"), t.Output().size() - error.size()) << "one error";
    EXPECT_LT(t.Output().size(), 2000u);
}

}  // namespace
}  // namespace terminal_run_test
