// `ddhost run` with a person at a terminal, driven through a pseudo-terminal: the marker that asks
// for an answer, a timed message that passes by itself, an abort typed during a timed message, and
// the end of input (Ctrl-D) and an interrupt (Ctrl-C) as an abort.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace terminal_run_test {
namespace {

using Clock = std::chrono::steady_clock;

// ddhost run in a pseudo-terminal of its own: what it writes, and what is typed.
class Terminal {
public:
    explicit Terminal(const std::vector<std::string>& args) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        std::string slave = ptsname(master_);
        std::vector<std::string> argv = {std::getenv("QZ_DDHOST")};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            int fd = open(slave.c_str(), O_RDWR);
            if (fd < 0) _exit(127);
            ioctl(fd, TIOCSCTTY, 0);
            dup2(fd, 0);
            dup2(fd, 1);
            dup2(fd, 2);
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            execv(raw[0], raw.data());
            _exit(127);
        }
    }
    ~Terminal() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    bool Started() const { return master_ >= 0 && pid_ > 0; }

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
    // Waits for the prompt's marker, then types the line; false when the marker did not come.
    bool Answer(const std::string& marker, const std::string& line) {
        if (!WaitFor(marker)) return false;
        Type(line + "\n");
        return true;
    }
    void Type(const std::string& text) { ASSERT_EQ(write(master_, text.data(), text.size()), ssize_t(text.size())); }
    // The end of input at the start of a line, as Ctrl-D gives it.
    void EndOfInput() { TypeControl(VEOF); }
    // An interrupt, as Ctrl-C gives it.
    void Interrupt() { TypeControl(VINTR); }
    // Waits for the tool to end: its exit code (128 + the signal when a signal ended it), -1 when it
    // did not end in time.
    int Exit(double seconds = 20) {
        auto until = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        while (Clock::now() < until) {
            ReadSome(50);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                while (ReadSome(50)) {
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
            }
        }
        return -1;
    }
    // The output, with the terminal's CR LF as LF.
    std::string Output() const {
        std::string out;
        for (char c : output_)
            if (c != '\r') out += c;
        return out;
    }

private:
    // Types the terminal's control character `which` (an index of c_cc).
    void TypeControl(int which) {
        termios t{};
        tcgetattr(master_, &t);
        Type(std::string(1, char(t.c_cc[which])));
    }
    bool ReadSome(int milliseconds) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, milliseconds) <= 0) return false;
        char chunk[4096];
        ssize_t n = read(master_, chunk, sizeof chunk);
        if (n <= 0) return false;
        output_.append(chunk, size_t(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string output_;
    size_t seen_ = 0;
};

const std::vector<std::string> kAutoZero = {"run", "zov_auto_zero", "--set", "rt_zero=0.25", "--set", "rt_sigma=0.5"};
constexpr const char* kOk = "[ok, abort] > ";  // the marker of an acknowledgement
constexpr const char* kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";

// Answers the auto zero's first prompt; true once its second one waits for an answer.
bool AtTheSecondPrompt(Terminal& t) {
    return t.Started() && t.Answer(kOk, "ok") && t.WaitFor("Acknowledge: Flow must be zero") && t.WaitFor(kOk);
}

TEST(TerminalRun, APromptEndsWithItsMarkerAndATimedMessagePassesByItself) {
    Terminal t(kAutoZero);
    ASSERT_TRUE(t.Started());
    // The cursor waits on the prompt's own line, after the answers it takes.
    ASSERT_TRUE(t.WaitFor(std::string(kWarning) + "\r\n" + kOk)) << t.Output();
    t.Type("ok\n");
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    // The device is not calibrating: one progress message for 2 s, passing without input.
    auto shown = Clock::now();
    ASSERT_TRUE(t.WaitFor("Delay 2 s: Calibration in Progress")) << t.Output();
    ASSERT_TRUE(t.WaitFor("[passes in 2 s, or ok, abort] > ")) << t.Output();
    ASSERT_TRUE(t.WaitFor("  > (passed after 2 s)\r\nSend 48", 10)) << t.Output();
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
    t.Type("device 48 byte 5=0x10\n");
    ASSERT_TRUE(t.Answer(kOk, "ok")) << t.Output();
    ASSERT_TRUE(t.Answer("[passes in 2 s, or ok, abort] > ", "abort")) << t.Output();
    ASSERT_TRUE(t.WaitFor("  > abort\r\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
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
    ASSERT_TRUE(t.WaitFor("  > (end of input)\r\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
    EXPECT_EQ(t.Exit(), 3) << t.Output();
    EXPECT_TRUE(t.Output().ends_with("    > (end of input)\nMethod aborted by the user\n")) << t.Output();
    EXPECT_EQ(t.Output().find("ddhost: error"), std::string::npos) << t.Output();
}

// Ctrl-C at a prompt aborts there as an abort answer does: the abort methods run (the output the
// method fixed is released) and take their answers at the terminal; a second Ctrl-C ends at once.
TEST(TerminalRun, CtrlCAbortsAtThePromptAndASecondEndsAtOnce) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "a second Ctrl-C" : "one Ctrl-C");
        Terminal t(kAutoZero);
        ASSERT_TRUE(AtTheSecondPrompt(t)) << t.Output();
        t.Interrupt();
        ASSERT_TRUE(t.WaitFor("  > (interrupted)\r\nAbort: the abort methods run: abort_auto_zero")) << t.Output();
        ASSERT_TRUE(t.WaitFor("  Send 184")) << t.Output();
        ASSERT_TRUE(t.WaitFor(kOk)) << t.Output();
        if (second) {
            t.Interrupt();
            EXPECT_EQ(t.Exit(), 128 + SIGINT) << t.Output();
            EXPECT_EQ(t.Output().find("Method aborted by the user"), std::string::npos) << t.Output();
            continue;
        }
        t.Type("ok\n");
        EXPECT_EQ(t.Exit(), 3) << t.Output();
        EXPECT_TRUE(t.Output().ends_with("    > ok\nMethod aborted by the user\n")) << t.Output();
    }
}

}  // namespace
}  // namespace terminal_run_test
