// How the sensor, channel and temperature calibration bodies begin: the method context, then the
// four error-policy calls in their order, before any prompt or command.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace setup_method_entry_test {
namespace {

class SetupMethodEntry : public MethodTest {};

TEST_F(SetupMethodEntry, TheErrorPolicyIsSetBeforeAnyPromptOrCommand) {
    const Lines policy = {
        "IDDMethodContext.SetXmtrStatusAction call 255, " + std::to_string(ACTION_IGNORE),
        "IDDMethodContext.SetXmtrResponseAction call " + std::to_string(ACTION_IGNORE),
        "IDDMethodContext.SetStatusAction call 255, " + std::to_string(ACTION_IGNORE),
        "IDDMethodContext.SetResponseAction call " + std::to_string(ACTION_IGNORE),
    };
    for (const char16_t* method : {u"sensor_setup_meth", u"set_chana", u"set_chanb", u"temp_offset_cal", u"temp_slope_cal"}) {
        SCOPED_TRACE(ToUtf8(method));
        Frame();
        Recorder::Get().StartTrace();
        RunWithDefaults(method, 0);
        Lines calls;
        for (const std::string& line : Recorder::Get().StopTrace())
            if (line.rfind("IDDMethodContext.", 0) == 0 || line.rfind("IDDComponentModel.MethodContext", 0) == 0)
                calls.push_back(line);
        ASSERT_FALSE(error_);
        ASSERT_GT(calls.size(), policy.size() + 1);
        EXPECT_EQ(calls[0].rfind("IDDComponentModel.MethodContext", 0), 0u) << calls[0];
        EXPECT_EQ(Lines(calls.begin() + 1, calls.begin() + 1 + policy.size()), policy);
        // Once each in the run.
        size_t settings = 0;
        for (const std::string& line : calls) settings += line.find("Action call") != std::string::npos;
        EXPECT_EQ(settings, policy.size());
    }
}

// An abort-list entry that no registered item answers: these bodies take it as a failed look-up,
// which ends the run with "object not set" before any abort method runs; a body that passes such
// an entry over ends by abort.
TEST_F(SetupMethodEntry, AnAbortEntryNoItemAnswersEndsTheRun) {
    const std::pair<const char16_t*, bool> cases[] = {{u"temp_offset_cal", true}, {u"set_chana", true}, {u"dencal_a", false}};
    for (const auto& [method, fails] : cases) {
        SCOPED_TRACE(ToUtf8(method));
        Frame();
        MakeDevice();
        std::istringstream script("abort\n");
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(script, "script", *device_));
        session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
        session_->OnPrompt([&](ICollection*) {
            ComPtr<DDItemRef> ref = DDItemRef::Make();
            ref->Store("Name", Variant::Str(BStr(u"no_such_method")));
            ref->Store("Kind", Variant::I4(ITEM_METHOD));
            session_->CurrentRun()->abortList->Insert(Unk(ref), 0, 0);
        });
        std::optional<ErrorInfo> error;
        try {
            session_->Run(method);
        } catch (const ComError& e) {
            error = e.Info();
        }
        if (fails) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->number, CTL_E_OBJECTNOTSET);
        } else {
            EXPECT_FALSE(error);
            EXPECT_EQ(session_->Transcript().back(), "Method aborted by the user");
        }
    }
}

}  // namespace
}  // namespace setup_method_entry_test
}  // namespace qz::methods_test
