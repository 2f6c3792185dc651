// The meter verification and its abort method against a device that runs a verification: the two
// settings, the start, the poll, each outcome, the device's refusals, aborts at each prompt, a poll
// that never ends, and a run as an abort method.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace meter_verification_test {
namespace {

const std::string kOutputSelect = "Select: Select output behavior: [0 Last Value; 1 Fault]";
const std::string kStiffnessSelect = "Select: Stiffness setpoint (percentage): [0 0.04; 1 0.1; 2 0.5; 3 1.0; 4 2.0; 5 3.0]";
const std::string kStart = "Send 245 write_meter_verification_data (enable_meter_verification=1, ";
const std::string kStarting = "Delay 2 s: Starting meter verification, please wait.";
const std::string kPoll = "Send 166 read_meter_verification_indexed_data (mv_dataset_index=0) -> 0 No specific error";
const std::string kDeviceError = "Delay 2 s: Aborting due to field device error";
const std::string kPass = "Acknowledge: Meter verification PASS.";
const std::string kFailed = "Acknowledge: Meter verification FAILED.";
const std::string kError = "Acknowledge: Meter verification error.";
const std::string kStop = "  Send 245 write_meter_verification_data (enable_meter_verification=0, ";
const std::string kAbortNotice = "  Acknowledge: Aborting verification...!";
constexpr int kPassesInAbort = 10;

// The lines of a started run: the two choices (Fault, 1.0 %), the start and its note.
Lines Started(const std::string& reply = "-> 0 No specific error") {
    return {"Method meth_meter_verification:", kOutputSelect, "  > choose 1", "Assign output_state_meter_verification = 1",
            kStiffnessSelect, "  > choose 3", "Assign stiffness_limit_set_point = 0.01", "Assign enable_meter_verification = 1",
            kStart + "output_state_meter_verification=1, stiffness_limit_set_point=0.01) " + reply};
}
// One poll cycle that shows the progress.
Lines Cycle(int percent) {
    return {"Assign mv_dataset_index = 0", kPoll, "Delay 1 s: Meter verification completed: " + std::to_string(percent) + "%", "  > ok"};
}
// The abort list's run of abort_meter_verification after the device accepted the stop.
constexpr const char* kUserAbort = "Method aborted by the user";
Lines Stopped(const char* lastLine = "Method ended through its abort methods") {
    return {"Abort: the abort methods run: abort_meter_verification", "Abort method abort_meter_verification:",
            "  Assign enable_meter_verification = 0",
            kStop + "output_state_meter_verification=1, stiffness_limit_set_point=0.01) -> 0 No specific error", kAbortNotice, "    > ok",
            lastLine};
}

class MeterVerification : public MethodTest {
protected:
    // The verification settings as the frame holds them from the device, so the stop is a whole request.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"output_state_meter_verification", Variant::I2(1)}, {u"stiffness_limit_set_point", Variant::R4(0.01f)}};
    }
    Lines RunPlanned(const std::string& plan, const std::string& answers, bool inAbort = false) {
        return Run(u"meth_meter_verification", "device verification " + plan + "\nchoose 1\nchoose 3\n" + answers, inAbort);
    }
};

// Each way a verification ends with the device's answer, one poll or several.
TEST_F(MeterVerification, OutcomesOfAFinishedPoll) {
    struct Case {
        std::string plan;
        int polls;
        std::string result;
    };
    const Case cases[] = {
        {"pass after 1", 1, kPass},
        {"pass after 3", 3, kPass},
        {"fail-left after 2", 2, kFailed},
        {"fail-right after 1", 1, kFailed},
        {"state 0 after 1", 1, kError},
        {"state 17 after 2", 2, kError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        std::string answers = "ok\n";  // the note, each progress and the result
        for (int i = 0; i <= c.polls; ++i) answers += "ok\n";
        Lines t = RunPlanned(c.plan, answers);
        Lines expected = Join({Started(), {kStarting, "  > ok"}});
        for (int i = 1; i <= c.polls; ++i) {
            const bool last = i == c.polls;
            const bool withResult = c.result != kError;
            // The device reports 100 % with a result; a run that ends without one keeps the last progress.
            expected = Join({expected, Cycle(!last ? i * 100 / c.polls : withResult ? 100 : (i - 1) * 100 / c.polls)});
        }
        expected = Join({expected, {c.result, "  > ok", "Method ended"}});
        ExpectLines(t, expected);
        EXPECT_FALSE(error_);
    }
}

// An abort code ends the poll and is shown with the error text, in each language's form.
TEST_F(MeterVerification, AbortCodeIsShown) {
    Lines t = RunPlanned("abort 3 after 2", "ok\nok\nok\nok\n");
    ExpectLines(t, Join({Started(), {kStarting, "  > ok"}, Cycle(50), Cycle(50),
                         {kError + "\n Frequency Drift", "  > ok", "Method ended"}}));
    t = Run(u"meth_meter_verification", "device verification abort 3 after 1\nchoose 1\nchoose 3\nok\nok\nok\n", false, "de");
    ExpectLines(Lines(t.end() - 4, t.end()), {"  > ok", "Acknowledge: Fehler Sensor Verifikation\nFrequenzdrift", "  > ok", "Method ended"});
    t = Run(u"meth_meter_verification", "device verification abort 3 after 1\nchoose 1\nchoose 3\nok\nok\nok\n", false, "fr");
    ExpectLines(Lines(t.end() - 3, t.end()), {"Acknowledge: Erreur de validation", "  > ok", "Method ended"});
}

// Each option writes its percentage divided by 100.
TEST_F(MeterVerification, StiffnessOptions) {
    const std::pair<int, float> options[] = {{0, 0.0004f}, {1, 0.001f}, {2, 0.005f}, {3, 0.01f}, {4, 2.0f / 100}, {5, 0.03f}};
    for (const auto& [option, limit] : options) {
        SCOPED_TRACE(option);
        Run(u"meth_meter_verification", "device verification pass after 1\nchoose 0\nchoose " + std::to_string(option) + "\nok\nok\nok\n");
        EXPECT_EQ(Value(u"stiffness_limit_set_point"), Variant::R4(limit));
        EXPECT_EQ(Value(u"output_state_meter_verification").ToI4(), 0);
        EXPECT_EQ(device_->Sent().front().number, 245);
    }
}

// The device refuses the start: its text, the error text, then the abort method; nothing polls.
TEST_F(MeterVerification, DeviceRefusesTheStart) {
    Lines t = Run(u"meth_meter_verification", "device 245 code 11\ndevice 245\nchoose 1\nchoose 3\nok\nok\n");
    ExpectLines(t, Join({Started("-> 11 Stiffness Limit Set Point Out of Range"),
                         {"Response of command 245: 11 Stiffness Limit Set Point Out of Range", kDeviceError, "  > ok",
                          "Abort requested by the method"},
                         Stopped()}));
    EXPECT_TRUE(Starting(t, "Send 166").empty());
}

// The device refuses a poll: the same sequence for command 166.
TEST_F(MeterVerification, DeviceRefusesAPoll) {
    Lines t = RunPlanned("never", "device 166\ndevice 166 code 6\nok\nok\nok\nok\n");
    ExpectLines(t, Join({Started(), {kStarting, "  > ok"}, Cycle(25),
                         {"Assign mv_dataset_index = 0", "Send 166 read_meter_verification_indexed_data (mv_dataset_index=0) -> 6 Dataset Out of Range",
                          "Response of command 166: 6 Dataset Out of Range", kDeviceError, "  > ok", "Abort requested by the method"},
                         Stopped()}));
}

// D6: a refused stop is reported as refused before the notice.
TEST_F(MeterVerification, RefusedStopIsReported) {
    Lines t = Run(u"abort_meter_verification", "device 245 code 16\nok\n");
    ExpectLines(t, {"Method abort_meter_verification:", "Assign enable_meter_verification = 0", "Send 245 *",
                    "Response of command 245: 16 Access restricted", "Acknowledge: Aborting verification...!", "  > ok", "Method ended"});
    t = Run(u"abort_meter_verification", "ok\n");
    ExpectLines(t, {"Method abort_meter_verification:", "Assign enable_meter_verification = 0", "Send 245 *",
                    "Acknowledge: Aborting verification...!", "  > ok", "Method ended"});
}

// Aborts: in a selection nothing is sent and no abort method runs; from the start on the abort
// method stops the verification, even after the result.
TEST_F(MeterVerification, AbortAtEachPrompt) {
    Lines t = RunPlanned("pass after 1", "");
    t = Run(u"meth_meter_verification", "abort\n");
    ExpectLines(t, {"Method meth_meter_verification:", kOutputSelect, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});
    EXPECT_TRUE(device_->Sent().empty());
    t = Run(u"meth_meter_verification", "choose 1\nabort\n");
    ExpectLines(t, {"Method meth_meter_verification:", kOutputSelect, "  > choose 1", "Assign output_state_meter_verification = 1",
                    kStiffnessSelect, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});
    EXPECT_TRUE(device_->Sent().empty());
    t = RunPlanned("pass after 2", "abort\nok\n");
    ExpectLines(t, Join({Started(), {kStarting, "  > abort"}, Stopped(kUserAbort)}));
    t = RunPlanned("pass after 2", "ok\nabort\nok\n");
    ExpectLines(t, Join({Started(), {kStarting, "  > ok", "Assign mv_dataset_index = 0", kPoll,
                                     "Delay 1 s: Meter verification completed: 50%", "  > abort"}, Stopped(kUserAbort)}));
    t = RunPlanned("pass after 1", "ok\nok\nabort\nok\n");
    ExpectLines(t, Join({Started(), {kStarting, "  > ok"}, Cycle(100), {kPass, "  > abort"}, Stopped(kUserAbort)}));
}

// A device that never ends the verification is polled once a second until the user aborts.
TEST_F(MeterVerification, APollThatNeverEnds) {
    std::string answers = "ok\n";
    for (int i = 0; i < 30; ++i) answers += "ok\n";
    answers += "abort\nok\n";
    Lines t = RunPlanned("never after 4", answers);
    EXPECT_EQ(Starting(t, "Send 166").size(), 31u);
    EXPECT_EQ(Starting(t, "Delay 1 s: Meter verification completed: 99%").size(), 28u);
    EXPECT_TRUE(Starting(t, "Acknowledge: Meter verification").empty()) << "no result";
    EXPECT_EQ(t.back(), kUserAbort);
}

// D5: run as an abort method nothing ends a run by an abort: the endless poll stops after its bound
// with the error text, and a refused start ends the run without a result.
TEST_F(MeterVerification, AsAnAbortMethod) {
    std::string answers = "ok\n";
    for (int i = 0; i < kPassesInAbort; ++i) answers += "ok\n";
    Lines t = RunPlanned("never", answers + "ok\n", true);
    EXPECT_EQ(Starting(t, "Send 166").size(), size_t(kPassesInAbort));
    EXPECT_EQ(Lines(t.end() - 3, t.end()), (Lines{kError, "  > ok", "Method ended"}));
    EXPECT_FALSE(error_);

    t = Run(u"meth_meter_verification", "device 245 code 7\nchoose 1\nchoose 3\nok\n", true);
    ExpectLines(t, Join({Started("-> 7 In write protect mode"),
                         {"Response of command 245: 7 In write protect mode", kDeviceError, "  > ok", "Abort requested by the method",
                          "Method ended"}}));
    EXPECT_TRUE(Starting(t, "Send 166").empty());
}

}  // namespace
}  // namespace meter_verification_test
}  // namespace qz::methods_test

namespace qz::methods_test {
namespace meter_verification_test {
namespace {

// The method-context members that a run calls, in order.
class MeterVerificationCalls : public MethodTest {
protected:
    // The verification settings as the frame holds them from the device, so the stop is a whole request.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"output_state_meter_verification", Variant::I2(1)}, {u"stiffness_limit_set_point", Variant::R4(0.01f)}};
    }
    Lines Calls(std::u16string_view method, const std::string& script, bool inAbort = false) {
        if (!host_) Frame();
        Recorder::Get().StartTrace();
        Run(method, script, inAbort);
        Lines calls;
        for (const std::string& line : Recorder::Get().StopTrace())
            if (line.rfind("IDDMethodContext.", 0) == 0) {
                size_t dot = line.find('.');
                calls.push_back(line.substr(dot + 1, line.find(' ', dot) - dot - 1));
            }
        return calls;
    }
};

TEST_F(MeterVerificationCalls, AbortMethodSequence) {
    EXPECT_EQ(Calls(u"abort_meter_verification", "ok\n"),
              (Lines{"SetXmtrStatusAction", "SetXmtrResponseAction", "SetStatusAction", "SetResponseAction", "IAssign", "Send", "Aborted",
                     "GetLanguageText", "SetLocals", "Acknowledge", "Aborted"}));
    // Run as an abort method after an abort, every step still runs.
    EXPECT_EQ(Calls(u"abort_meter_verification", "ok\n", true).size(), 11u);
}

// The first list loads its options before its prompt, the second its prompt first; the abort
// method is registered before the first command.
TEST_F(MeterVerificationCalls, StartOfARun) {
    Lines calls = Calls(u"meth_meter_verification", "device verification pass after 1\nchoose 1\nchoose 3\nok\nok\nok\n");
    Lines start(calls.begin() + 4, calls.begin() + 18);
    EXPECT_EQ(start, (Lines{"GetLanguageText", "GetLanguageText", "SetLocals", "SelectFromList", "Aborted", "IAssign", "GetLanguageText",
                            "GetLanguageText", "SetLocals", "SelectFromList", "Aborted", "FAssign", "AddAbortMethod", "IAssign"}));
    Recorder::Get().StartTrace();
    Run(u"meth_meter_verification", "device verification pass after 1\nchoose 1\nchoose 3\nok\nok\nok\n");
    Lines texts;
    for (const std::string& line : Recorder::Get().StopTrace())
        if (line.rfind("IDDMethodContext.GetLanguageText", 0) == 0) texts.push_back(line);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_NE(texts[0].find("Last Value;Fault"), std::string::npos);
    EXPECT_NE(texts[1].find("Select output behavior:"), std::string::npos);
    EXPECT_NE(texts[2].find("Stiffness setpoint (percentage):"), std::string::npos);
    EXPECT_NE(texts[3].find("0.04;0.1;0.5;1.0;2.0;3.0"), std::string::npos);
}

}  // namespace
}  // namespace meter_verification_test
}  // namespace qz::methods_test
