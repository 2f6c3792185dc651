// Out of memory is no answer: where the host takes a failed frame call as an answer (a value whose type
// cannot be read, a command the device does not know, a typed line it refuses and asks again for), a
// lack of memory is passed on as the error it is, so that the tool ends with it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "host/flag_value.h"
#include "host/host.h"
#include "host/out_of_memory.h"
#include "host/prompt_text.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "platform/collection.h"
#include "tests/host/failing_allocation.h"
#include "tests/support/device_run.h"

namespace out_of_memory_test {
namespace {

using namespace qz;
using namespace qz::host;

const ErrorInfo kRefused{E_ACCESSDENIED, u"FaultSource", u"injected"};
const ErrorInfo kNoRoom{E_OUTOFMEMORY, u"FaultSource", u"no room"};

// The number of the error that `act` raised; S_OK when it answered.
HRESULT Raised(const std::function<void()>& act) {
    try {
        act();
    } catch (const ComError& e) {
        return e.Number();
    }
    return S_OK;
}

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

// A person at the terminal who types a `device set` line, then `ok`, at an acknowledgement: the answer
// taken (the line refused is reported to `errors`, and the prompt asked again).
ScriptAnswer::Kind TypedSetThenOk(SimulatedDevice& device, std::ostream& errors) {
    std::vector<std::string> typed = {"device set rt_zero=5", "ok"};
    LineSource lines = [&typed](std::string& line, std::optional<std::chrono::steady_clock::time_point>) {
        if (typed.empty()) return InputRead::End;
        line = typed.front();
        typed.erase(typed.begin());
        return InputRead::Line;
    };
    ScriptedUser person = ScriptedUser::Interactive(lines, errors, device);
    return person.Next({.kind = PromptKind::Acknowledge}).kind;
}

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

// The error `act` raised, a lack of memory counted as E_OUTOFMEMORY however it came (a frame call's
// error or std::bad_alloc); S_OK when it answered.
HRESULT RaisedOrOutOfMemory(const std::function<void()>& act) {
    try {
        return Raised(act);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// A place that takes failures as answers, reached by an act on objects made once (the act is run
// again and again on them).
struct Place {
    const char* what;
    std::function<std::function<void()>()> make;  // makes the objects; answers the act on them
};

// Hosts, devices and checks the acts use, each made whole before the sweep.
struct Made {
    testing_support::DeviceRun run;
    // Every command's definition read (none is known by this number).
    Made& DefinitionsRead() {
        run.device.Send(255);
        return *this;
    }
    // The value check's own frame made.
    Made& CheckFrameMade() {
        EXPECT_EQ(run.check.Read("tag", "abc", GivenTo::Frame).why, "");
        return *this;
    }
};

const Place kPlaces[] = {
    {"the check of a given value",
     [] {
         auto made = std::make_shared<Made>();
         made->CheckFrameMade();
         return [made] { made->run.check.Read("rt_zero", "5", GivenTo::FrameAndDevice); };
     }},
    {"the device reading the commands' definitions",
     [] {
         auto made = std::make_shared<Made>();
         return [made] { made->run.device.Send(0); };
     }},
    // Its transaction's variables, then the first values of its reply's variables, computed.
    {"the device answering a command",
     [] {
         auto made = std::make_shared<Made>();
         made->DefinitionsRead();
         return [made] { made->run.device.Send(13); };
     }},
    {"the device choosing one of a command's two transactions",
     [] {
         auto made = std::make_shared<Made>();
         made->DefinitionsRead();
         return [made] { made->run.device.Send(132); };
     }},
    {"a typed line that sets a device value",
     [] {
         auto made = std::make_shared<Made>();
         made->CheckFrameMade();
         return [made] {
             std::ostringstream errors;
             TypedSetThenOk(made->run.device, errors);
         };
     }},
    {"whether an item has a builder",
     [] {
         auto made = std::make_shared<Made>();
         Entry* item = made->run.host.FindEntry(u"device_type", ITEM_VARIABLE);
         return [made, item] { HasBuilder(made->run.host, *item); };
     }},
    {"the check of --empty-frame's value",
     [] { return [] { FlagValueRefusal("not a flag, and long enough to be allocated"); }; }},
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.what; }

class EachFailedAllocation : public ::testing::TestWithParam<Place> {};

// Each allocation of the act fails in turn, the first, the second, ..., until the act makes no more:
// at each, the act ends with out of memory, never with an answer (a value refused, a command the
// device does not know, a line asked again for, a placeholder left unfilled, an item counted as built,
// a flag's value refused).
TEST_P(EachFailedAllocation, EndsTheActWithOutOfMemory) {
    const std::function<void()> act = GetParam().make();
    long n = 1;
    for (;; ++n) {
        HRESULT raised = S_OK;
        bool failed = false;
        {
            testing_support::FailingAllocation failing(n);
            raised = RaisedOrOutOfMemory(act);
            failed = failing.Failed();
        }
        if (!failed) break;
        ASSERT_EQ(raised, E_OUTOFMEMORY) << "allocation " << n << " failed, and the act answered";
    }
    EXPECT_GT(n, 1) << "the act allocated nothing";
}

INSTANTIATE_TEST_SUITE_P(Places, EachFailedAllocation, ::testing::ValuesIn(kPlaces), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// A failed allocation that ends the process (one that leaves a noexcept function) ends it as every
// error does: what was printed is written out first, then the one error line, and status 1.
TEST(OutOfMemory, EndingTheProcessWritesWhatWasPrintedThenTheLine) {
    char outPath[] = "/tmp/qz-oom-out-XXXXXX", errPath[] = "/tmp/qz-oom-err-XXXXXX";
    const int out = ::mkstemp(outPath), err = ::mkstemp(errPath);
    ASSERT_GE(out, 0);
    ASSERT_GE(err, 0);
    std::cout.flush();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
        EndOnOutOfMemory();
        std::cout << "printed before";  // held in the output's buffer until it is flushed
        const std::function<void()> allocate = [] { throw std::bad_alloc(); };
        [&]() noexcept { allocate(); }();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::ifstream printed(outPath), reported(errPath);
    const std::string outText((std::istreambuf_iterator<char>(printed)), {}), errText((std::istreambuf_iterator<char>(reported)), {});
    ::close(out);
    ::close(err);
    ::unlink(outPath);
    ::unlink(errPath);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(outText, "printed before");
    EXPECT_EQ(errText, "ddhost: error 0x8007000E (ddhost): out of memory\n");
}

}  // namespace
}  // namespace out_of_memory_test
