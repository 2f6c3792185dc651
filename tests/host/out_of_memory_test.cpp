// Out of memory is no answer: where the host takes a failed frame call as an answer (a value whose type
// cannot be read, a command the device does not know, a typed line it refuses and asks again for), a
// lack of memory is passed on as the error it is, so that the tool ends with it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/prompt_text.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "platform/collection.h"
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
             std::vector<std::string> typed = {"device set rt_zero=5", "ok"};
             LineSource lines = [&typed](std::string& line, std::optional<std::chrono::steady_clock::time_point>) {
                 if (typed.empty()) return InputRead::End;
                 line = typed.front();
                 typed.erase(typed.begin());
                 return InputRead::Line;
             };
             std::ostringstream errors;
             ScriptedUser person = ScriptedUser::Interactive(lines, errors, device);
             EXPECT_EQ(person.Next({.kind = PromptKind::Acknowledge}).kind, ScriptAnswer::Kind::Ok);  // asked again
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

}  // namespace
}  // namespace out_of_memory_test
