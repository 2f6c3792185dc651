// What the black-box tests of ddhost share: running the built tool as a user would, with its output,
// stderr and exit code, and the checks of a one-line error.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace cli_test {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tool: $QZ_DDHOST, else host/ddhost in the build folder this program was built in.
inline std::string Tool() {
    std::string tool = Env("QZ_DDHOST");
    if (tool.empty()) tool = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "ddhost").string();
    return tool;
}

inline fs::path TempDir() {
    static fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "ddhost-cli-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        return made ? fs::path(made) : fs::temp_directory_path();
    }();
    return dir;
}

// Removes the temporary folder when the program ends.
struct TempCleanup : ::testing::Environment {
    void TearDown() override { fs::remove_all(TempDir()); }
};
inline const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new TempCleanup);

// In a child process: replaces it with ddhost and the given arguments (exit 127 when it cannot), with
// its address space limited to `addressSpaceKb` kilobytes when a limit is given (set last, so that
// the child allocates nothing under it).
[[noreturn]] inline void ExecTool(const std::vector<std::string>& args, std::optional<rlim_t> addressSpaceKb = {}) {
    const std::string tool = Tool();
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (addressSpaceKb) {
        const rlimit limit{*addressSpaceKb * 1024, *addressSpaceKb * 1024};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execv(tool.c_str(), argv.data());
    _exit(127);
}

// Waits for the child: its exit code (128 + the signal when a signal ended it), -1 when there is none.
inline int ExitCode(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A ddhost process a test started: killed (SIGKILL) and reaped when the guard goes before the tool was
// reaped, so the tool never outlives its test, however the test ends (a failed assertion that throws,
// an exception).
class StartedTool {
public:
    explicit StartedTool(pid_t pid = -1) : pid_(pid) {}
    StartedTool(const StartedTool&) = delete;
    StartedTool& operator=(const StartedTool&) = delete;
    ~StartedTool() { Stop(); }
    // Takes the process id of a start (fork's answer); one held before is stopped first.
    void Start(pid_t pid) {
        Stop();
        pid_ = pid;
    }
    // The process id: 0 in the child, below 0 when none was started or it was reaped.
    pid_t Pid() const { return pid_; }
    // Waits for the tool to end: its exit code, -1 when it did not exit.
    int Wait() {
        int status = 0;
        pid_t waited = -1;
        while (pid_ > 0 && (waited = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        const bool exited = waited == pid_ && WIFEXITED(status);
        pid_ = -1;
        return exited ? WEXITSTATUS(status) : -1;
    }
    // Whether the tool has ended, without waiting: then it is reaped, its wait status in `status`.
    bool Ended(int& status) {
        if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = -1;
        return true;
    }

private:
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    pid_t pid_;
};

// Runs ddhost with the given arguments in the working folder `folder` (this program's own when empty);
// `env` entries override the inherited environment. Standard output goes to `output` when one is named
// (and is not read back). The address space is limited to `addressSpaceKb` kilobytes when a limit is
// given. Its output's files are opened before it changes folder; the tool's path (Tool()) is absolute.
inline Outcome DdhostIn(const fs::path& folder, const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                        const fs::path& output = {}, std::optional<rlim_t> addressSpaceKb = {}) {
    const fs::path outFile = output.empty() ? TempDir() / "stdout.txt" : output, errFile = TempDir() / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        ExecTool(args, addressSpaceKb);
    }
    Outcome r;
    r.code = ExitCode(pid);
    if (output.empty()) r.out = ReadFile(outFile);
    r.err = ReadFile(errFile);
    return r;
}

// Runs ddhost as DdhostIn does, in this program's working folder.
inline Outcome Ddhost(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                      const fs::path& output = {}, std::optional<rlim_t> addressSpaceKb = {}) {
    return DdhostIn({}, args, env, output, addressSpaceKb);
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string Repeated(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A failed run: non-zero exit, nothing on stdout, one non-empty line on stderr containing `needle`.
inline void ExpectOneLineError(const Outcome& r, const std::string& needle) {
    EXPECT_NE(r.code, 0);
    EXPECT_LT(r.code, 128) << "killed by a signal";
    EXPECT_EQ(r.out, "");
    std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_GT(lines[0].size(), std::string("ddhost: ").size()) << r.err;
    EXPECT_NE(lines[0].find(needle), std::string::npos) << "stderr: " << r.err << "\nexpected to contain: " << needle;
}

// As ExpectOneLineError; an `echo` that ends with a line break is the end of the line.
inline void ExpectOneLineEnding(const Outcome& r, const std::string& echo) {
    const bool atEnd = !echo.empty() && echo.back() == '\n';
    ExpectOneLineError(r, atEnd ? echo.substr(0, echo.size() - 1) : echo);
    if (atEnd) {
        EXPECT_TRUE(r.err.ends_with(echo)) << r.err;
    }
}

// Writes a script (or any file) into the temporary folder; answers its path.
inline std::string WriteScript(const std::string& name, const std::string& text) {
    const fs::path path = TempDir() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Tool())) << Tool();
        ASSERT_FALSE(Env("QZ_COMPONENT_LIBRARY").empty()) << "QZ_COMPONENT_LIBRARY not set";
    }
};

}  // namespace cli_test
