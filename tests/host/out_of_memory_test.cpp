// Out of memory is no answer: where the host takes a failed frame call as an answer (a value whose type
// cannot be read, a command the device does not know, a typed line it refuses and asks again for), a
// lack of memory is passed on as the error it is, so that the tool ends with it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>

#include "host/host.h"
#include "host/out_of_memory.h"
#include "host/prompt_text.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "platform/collection.h"
#include "tests/host/failure_cases.h"
#include "tests/support/device_run.h"

namespace out_of_memory_test {
namespace {

using namespace qz;
using namespace qz::host;
using testing_support::Raised;
using testing_support::TypedSetThenOk;

const ErrorInfo kRefused{E_ACCESSDENIED, u"FaultSource", u"injected"};
const ErrorInfo kNoRoom{E_OUTOFMEMORY, u"FaultSource", u"no room"};

// A locals table whose every look-up fails with the error given.
class FailingLocals final : public Implements<FailingLocals, ICollection> {
public:
    static constexpr const char* kClassName = "FailingLocals";
    explicit FailingLocals(ErrorInfo error) : error_(std::move(error)) {}
    HRESULT GetTypeInfoCount(uint32_t* count) override { return *count = 0, S_OK; }
    HRESULT Add(const Variant&, const BStr&) override { return E_NOTIMPL; }
    HRESULT Item(const Variant&, Variant*) override {
        SetErrorInfo(error_);
        return error_.number;
    }
    HRESULT Count(int32_t* out) override { return *out = 1, S_OK; }
    HRESULT Remove(const Variant&) override { return E_NOTIMPL; }

private:
    ErrorInfo error_;
};

struct Case {
    const char* what;
    // Does what takes a failure as an answer, in a fresh host, with the first frame call that the
    // answer rests on failing with `injected`.
    std::function<void(const ErrorInfo& injected)> act;
};

TEST(OutOfMemory, IsPassedOnWhereAFailureIsTakenAsAnAnswer) {
    const Case cases[] = {
        {"the check of a given value",
         [](const ErrorInfo& injected) {
             Host host(Host::DefaultLibraryPath());
             host.RegisterAll();
             ValueCheck check(host, testing_support::FailingAfterRegistering(1, injected));
             const Reading read = check.Read("rt_zero", "5", GivenTo::FrameAndDevice);
             EXPECT_EQ(read.why, "the value of 'rt_zero' cannot be checked: injected");
         }},
        {"the device reading a command's definition",
         [](const ErrorInfo& injected) {
             testing_support::DeviceRun run;
             auto& [host, check, device] = run;
             host.CallRecorder().FailAt(1, injected);
             EXPECT_EQ(device.Send(13).reply.responseCode, 0);  // the first command's definition is not known
         }},
        {"a typed line that sets a device value",
         [](const ErrorInfo& injected) {
             Host host(Host::DefaultLibraryPath());
             host.RegisterAll();
             ValueCheck check(host, testing_support::FailingAfterRegistering(1, injected));
             SimulatedDevice device(host, check);
             std::ostringstream errors;
             EXPECT_EQ(TypedSetThenOk(device, errors), ScriptAnswer::Kind::Ok);  // asked again
             EXPECT_EQ(errors.str(), "input line 1: 'device set': the value of 'rt_zero' cannot be checked: injected\n");
         }},
        {"a prompt's placeholder looked up among the locals",
         [](const ErrorInfo& injected) {
             Host host(Host::DefaultLibraryPath());
             const PromptText text(host, Language::English);
             EXPECT_EQ(text.Render(u"Zero: %{zero}", nullptr, FailingLocals::Make(injected).get()), "Zero: %{zero}");  // left as written
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Raised([&] { c.act(kRefused); }), S_OK) << "an ordinary failure is an answer";
        EXPECT_EQ(Raised([&] { c.act(kNoRoom); }), E_OUTOFMEMORY);
    }
}

// A file of its own, removed with it.
struct TempFile {
    char path[32] = "/tmp/qz-oom-XXXXXX";
    const int fd = ::mkstemp(path);
    ~TempFile() {
        if (fd < 0) return;
        ::close(fd);
        ::unlink(path);
    }
    std::string Text() const {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Runs a process that prints, then meets a failed allocation that leaves a noexcept function, with its
// stdout on `out` and its stderr on `err`; answers its wait status.
int PrintThenRunOutOfMemory(int out, int err) {
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
        EndOnOutOfMemory();
        std::cout << "printed before";  // held in the output's buffer until it is flushed
        const std::function<void()> allocate = [] { throw std::bad_alloc(); };
        [&]() noexcept { allocate(); }();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child ? status : -1;
}

// A failed allocation that ends the process (one that leaves a noexcept function) ends it as every
// error does: what was printed is written out first, then the one error line on stderr, and status 1.
// Read as one stream too, as a person sees both with `2>&1`: the line comes after what was printed.
TEST(OutOfMemory, EndingTheProcessWritesWhatWasPrintedThenTheLine) {
    const std::string printed = "printed before", line = "ddhost: error 0x8007000E (ddhost): out of memory\n";
    {
        SCOPED_TRACE("stdout and stderr to files of their own");
        TempFile out, err;
        ASSERT_GE(out.fd, 0);
        ASSERT_GE(err.fd, 0);
        const int status = PrintThenRunOutOfMemory(out.fd, err.fd);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        EXPECT_EQ(out.Text(), printed);
        EXPECT_EQ(err.Text(), line);
    }
    {
        SCOPED_TRACE("stdout and stderr to one file, as with 2>&1");
        TempFile both;
        ASSERT_GE(both.fd, 0);
        const int status = PrintThenRunOutOfMemory(both.fd, both.fd);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        EXPECT_EQ(both.Text(), printed + line);
    }
}

}  // namespace
}  // namespace out_of_memory_test
