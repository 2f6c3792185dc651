// The loop warning, the scaled output trim and its abort methods: normal paths, response codes,
// scale changes, aborts, the bound on retries as an abort method, and run-time reference messages.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"
#include "tests/support/stand_ins.h"

namespace qz::methods_test {
namespace common_practice_methods_test {
namespace {

// Runs device methods by name against a scripted user and device and compares the transcript they
// leave with expected lines. A script mixes answers, which the prompts take in order, with "device
// N code X" lines that set the reply to command N. The trim tests show how the abort list depends
// on progress: empty at the warning, return_to_normal until the output is fixed at 4 mA,
// leave_fixed_current_mode after that. Later tests run the abort methods by themselves, count
// retries and reads, and alter dynamic_variables in host_ between Frame() and Run to see how a
// broken reference ends a run.
constexpr const char* kTrimWarning = "Acknowledge: WARN-Loop should be removed from automatic control";
constexpr const char* kScale4To20 = "Select: Trim will be scaled from 4 to 20 [0 Proceed; 1 Change]";
constexpr const char* kFix4 = "Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=4) -> 0 No specific error";
constexpr const char* kLibraryNote = "Acknowledge: NOTE-Loop may be returned to automatic control";
// leave_fixed_current_mode as the abort method that ends a trim, the device answering at once.
const Lines kLeaveAtOnce = {
    "Abort: the abort methods run: leave_fixed_current_mode",
    "Abort method leave_fixed_current_mode:",
    "  Assign mass_flow_analog_value = 0",
    "  Delay 3 s: Returning fld dev to original output", "    > ok",
    "  Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=0) -> 0 No specific error",
    "  " + std::string(kLibraryNote), "    > ok",
    "Method ended through its abort methods",
};

// Takes a by value and returns it grown, so kLeaveAtOnce can close several expectations without
// being changed.
Lines Joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using ScaledTrim = MethodTest;

// Nine answers serve the trim's prompts and two serve the delay and the note of
// leave_fixed_current_mode. On the scale 4 to 20 the conversion 4 + (reading - 4) * 16 / 16
// changes nothing, so 12.5 and 19.9 go out as typed. A successful trim also ends by requesting an
// abort, because the abort method is what releases the fixed output.
TEST_F(ScaledTrim, AtThePresetScaleTheReadingIsSentAsMilliampsAndTheOutputIsReleased) {
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 0\nok\nok\nvalue 12.5\nchoose 0\nok\nvalue 19.9\nchoose 0\nok\nok\n");
    ExpectLines(t, Joined({
        "Method scaled_dac_trim:",
        kTrimWarning, "  > ok",
        kScale4To20, "  > choose 0",
        "Acknowledge: Connect reference meter", "  > ok",
        "Acknowledge: Setting fld dev output to 4mA", "  > ok",
        "Assign mass_flow_analog_value = 4",
        kFix4,
        "Enter value: Enter meter value (now 4)", "  > value 12.5",
        "Assign mass_flow_analog_value = 12.5",
        "Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=12.5) -> 0 No specific error",
        "Select: Scaled output: 4 equal readout device? [0 Yes; 1 No]", "  > choose 0",
        "Acknowledge: Setting fld dev output to 20mA", "  > ok",
        "Assign mass_flow_analog_value = 20",
        "Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=20) -> 0 No specific error",
        "Enter value: Enter meter value (now 20)", "  > value 19.9",
        "Assign mass_flow_analog_value = 19.9",
        "Send 46 trim_pv_current_dac_gain (mass_flow_analog_value=19.9) -> 0 No specific error",
        "Select: Scaled output: 20 equal readout device? [0 Yes; 1 No]", "  > choose 0",
        "Abort requested by the method",
    }, kLeaveAtOnce));
}

// Readings on a changed scale and the milliamps each stands for.
struct ScaleCase {
    const char* name;
    const char* low;
    const char* high;
    const char* reading;
    const char* sent;
};
// GoogleTest finds this through the parameter's type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
// The expected value is 4 + (reading - low) * 16 / (high - low). On 0 to 100 a reading of 50 gives
// 4 + 50 * 16 / 100 = 12. On the falling scale a reading of 0 gives 4 + (-100) * 16 / (-100) = 20,
// as both differences are negative.
const ScaleCase kScales[] = {
    {"MidScale", "0", "100", "50", "12"},
    {"ScaleStart", "0", "100", "0", "4"},
    {"ScaleEnd", "0", "100", "100", "20"},
    {"FallingScale", "100", "0", "100", "4"},
    {"FallingScaleEnd", "100", "0", "0", "20"},
};
class ScaledTrimScale : public MethodTest, public ::testing::WithParamInterface<ScaleCase> {};
// The abort comes at the question after the first trim, so the conversion is tested at the 4 mA
// point and the 20 mA half is not reached.
TEST_P(ScaledTrimScale, ConvertsTheReading) {
    const ScaleCase& c = GetParam();
    Lines t = Run(u"scaled_dac_trim", std::string("ok\nchoose 1\nvalue ") + c.low + "\nvalue " + c.high +
                                          "\nchoose 0\nok\nok\nvalue " + c.reading + "\nabort\n");
    // The method line and four prompts with their answers (warning, scale question, low, high)
    // fill indexes 0 to 8.
    EXPECT_EQ(t[9], std::string("Select: Trim will be scaled from ") + c.low + " to " + c.high + " [0 Proceed; 1 Change]");
    EXPECT_EQ(Starting(t, "Send 45"), Lines{std::string("Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=") + c.sent + ") -> 0 No specific error"});
}
INSTANTIATE_TEST_SUITE_P(Scales, ScaledTrimScale, ::testing::ValuesIn(kScales), [](const auto& i) { return std::string(i.param.name); });

// Equal ends would make high - low, the divisor of the conversion, zero. The refused values stay
// as presets, which is why both questions then show 5. The output is not fixed yet, so the abort
// runs return_to_normal and sends no command 40.
TEST_F(ScaledTrim, EqualScaleValuesAreRefusedAndAskedAgain) {
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 1\nvalue 5\nvalue 5\nok\nvalue 0\nvalue 10\nabort\nok\n");
    ExpectLines(Lines(t.begin() + 5, t.end()), {
        "Enter value: Set scale- Lo output value (now 4)", "  > value 5",
        "Enter value: Set scale- Hi output value (now 20)", "  > value 5",
        "Acknowledge: high - low = 0 is invalid", "  > ok",
        "Enter value: Set scale- Lo output value (now 5)", "  > value 0",
        "Enter value: Set scale- Hi output value (now 5)", "  > value 10",
        "Select: Trim will be scaled from 0 to 10 [0 Proceed; 1 Change]", "  > abort",
        "Abort: the abort methods run: return_to_normal",
        "Abort method return_to_normal:",
        "  " + std::string(kLibraryNote), "    > ok",
        "Method aborted by the user",
    });
}

// Code 3 is handled as a bad entry: the response is shown and the reading asked for again. The
// preset goes back to 4, both after the refused 30 and after the accepted 4.5 that the user
// answers with No.
TEST_F(ScaledTrim, AReadingTheDeviceRejectsIsAskedAgainFromThePreset) {
    // The two replies for command 45 are used in order; the third send, with 4.25, finds no new
    // one and gets 0 again.
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 0\nok\nok\ndevice 45 code 3\ndevice 45 code 0\nvalue 30\nvalue 4.5\nchoose 1\nvalue 4.25\nabort\n");
    ExpectLines(Lines(t.begin() + 11, t.end()), {
        "Enter value: Enter meter value (now 4)", "  > value 30",
        "Assign mass_flow_analog_value = 30",
        "Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=30) -> 3 Value was too high",
        "Response of command 45: 3 Value was too high",
        "Enter value: Enter meter value (now 4)", "  > value 4.5",
        "Assign mass_flow_analog_value = 4.5",
        "Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=4.5) -> 0 No specific error",
        "Select: Scaled output: 4 equal readout device? [0 Yes; 1 No]", "  > choose 1",
        "Enter value: Enter meter value (now 4)", "  > value 4.25",
        "Assign mass_flow_analog_value = 4.25",
        "Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=4.25) -> 0 No specific error",
        "Select: Scaled output: 4 equal readout device? [0 Yes; 1 No]", "  > abort",
        "Abort: the abort methods run: leave_fixed_current_mode",
        "...",
    });
}

// leave_fixed_current_mode takes the place of return_to_normal on the abort list once the output
// is fixed. Here command 40 is refused with 16, so there is nothing to release and the abort shows
// just the note.
TEST_F(ScaledTrim, AFailedFixAt4mAEndsThroughReturnToNormal) {
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 0\nok\nok\ndevice 40 code 16\nok\nok\n");
    ExpectLines(Lines(t.begin() + 9, t.end()), {
        "Assign mass_flow_analog_value = 4",
        "Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=4) -> 16 Access restricted",
        "Response of command 40: 16 Access restricted",
        "Delay 2 s: Aborting method due to last error", "  > ok",
        "Abort requested by the method",
        "Abort: the abort methods run: return_to_normal",
        "Abort method return_to_normal:",
        "  " + std::string(kLibraryNote), "    > ok",
        "Method ended through its abort methods",
    });
}

// Code 9 leads elsewhere than code 3: no new question, but a delay and an abort. The output is
// already fixed at 4 mA by then, so the abort must send command 40 with 0 before it shows the
// note.
TEST_F(ScaledTrim, AFailedTrimEndsThroughLeavingFixedCurrentMode) {
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 0\nok\nok\ndevice 45 code 9\nvalue 4\nok\nok\nok\n");
    ExpectLines(Lines(t.begin() + 14, t.end()), Joined({
        "Send 45 trim_pv_current_dac_zero (mass_flow_analog_value=4) -> 9 Not in fixed current mode",
        "Response of command 45: 9 Not in fixed current mode",
        "Delay 2 s: Aborting method due to last error", "  > ok",
        "Abort requested by the method",
    }, kLeaveAtOnce));
}

// The warning comes before an abort method is put on the list, so the run ends here with no
// command sent and no loop note.
TEST_F(ScaledTrim, AnAbortAtTheWarningRunsNeitherAbortMethod) {
    Lines t = Run(u"scaled_dac_trim", "abort\n");
    ExpectLines(t, {"Method scaled_dac_trim:", kTrimWarning, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});
}

// D3: the error names the output's variable and the milliamps it cannot hold, 16 / 1e-30 * 1e30.
TEST_F(ScaledTrim, AReadingTooLargeForTheOutputEndsTheRunWithOverflow) {
    // Low and high differ, so the scale is accepted, and the factor becomes 16 / 1e-30 = 1.6e31.
    // The typed numbers fit a four-byte float, whose limit is about 3.4e38, but the milliamps of
    // 1.6e61 do not.
    Run(u"scaled_dac_trim", "ok\nchoose 1\nvalue 0\nvalue 1e-30\nchoose 0\nok\nok\nvalue 1e30\n");
    ASSERT_TRUE(error_);
    EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
    const std::string prefix = "Overflow: mass_flow_analog_value cannot hold ";
    const std::string description = ToUtf8(error_->description);
    // Asserted rather than expected, because the number is parsed from the text behind the prefix
    // and std::stod throws when it finds none.
    ASSERT_EQ(description.rfind(prefix, 0), 0u) << description;
    EXPECT_NEAR(std::stod(description.substr(prefix.size())) / 1.6e61, 1.0, 1e-6) << description;
}

using LeaveFixedCurrent = MethodTest;

// A pass waits, sends and tests the response code; a code other than 0 is shown and leads to the
// next pass. The four answers cover three delays and the note, which waits for an accepted send.
TEST_F(LeaveFixedCurrent, RetriesEveryThreeSecondsUntilTheDeviceAccepts) {
    Lines t = Run(u"leave_fixed_current_mode", "device 40 code 7\ndevice 40 code 7\ndevice 40 code 0\nok\nok\nok\nok\n");
    const std::string send = "Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=0) -> ";
    ExpectLines(t, {
        "Method leave_fixed_current_mode:",
        "Assign mass_flow_analog_value = 0",
        "Delay 3 s: Returning fld dev to original output", "  > ok",
        send + "7 In write protect mode",
        "Response of command 40: 7 In write protect mode",
        "Delay 3 s: Returning fld dev to original output", "  > ok",
        send + "7 In write protect mode",
        "Response of command 40: 7 In write protect mode",
        "Delay 3 s: Returning fld dev to original output", "  > ok",
        send + "0 No specific error",
        kLibraryNote, "  > ok",
        "Method ended",
    });
}

// The delay stands before the send, so an abort there leaves the device untouched.
TEST_F(LeaveFixedCurrent, AnAbortDuringTheFirstDelaySendsNothing) {
    Lines t = Run(u"leave_fixed_current_mode", "abort\n");
    EXPECT_TRUE(Starting(t, "Send").empty());
    EXPECT_TRUE(Starting(t, "Acknowledge").empty());
}

TEST_F(LeaveFixedCurrent, AsAnAbortMethodItsRetriesEndAfterABound) {
    // One device line serves all tries, as the last reply given for a command is repeated. Twenty
    // answers are more than the ten delays and one message need.
    std::string script = "device 40 code 7\n";
    for (int i = 0; i < 20; ++i) script += "ok\n";
    Lines t = Run(u"leave_fixed_current_mode", script, /*inAbort=*/true);
    EXPECT_FALSE(error_);
    EXPECT_EQ(Starting(t, "Send 40").size(), 10u) << "ten tries";
    // D5: the user is told that the device did not finish, and gets no note while the output stays fixed;
    // no abort is asked for in a run that no abort ends.
    EXPECT_EQ(Starting(t, "Acknowledge"), Lines{"Acknowledge: The device did not finish in time"});
    EXPECT_TRUE(Starting(t, "Abort requested").empty());
    EXPECT_EQ(t.back(), "Method ended");
}

// Each pass reads the response code of its send (an Element get of status) for its test, anew for
// the display of a code other than 0, and for the loop's test; the bound (D5) reads it once more at
// the last allowed pass only. So a pass below the bound costs no more reads, and a device that takes
// the release at the last allowed pass still gets the note.
TEST_F(LeaveFixedCurrent, ReadsTheResponseCodeOnlyForItsTestsUpToTheBound) {
    struct Case {
        const char* what;
        std::string device;
        bool inAbort;
        size_t sends;
        size_t reads;
        const char* acknowledged;
    };
    const std::string refused = "device 40 code 7\n";
    std::string refusedNineTimes;
    for (int i = 0; i < 9; ++i) refusedNineTimes += refused;
    const char* const unfinished = "Acknowledge: The device did not finish in time";
    // A refused pass costs three reads and an accepted one below the bound two, so success at the
    // third send makes 3 + 3 + 2 = 8. Accepted at the last allowed pass, a send costs three as
    // well: its test, the bound's read and the loop's test. Nine refusals and that success make 27
    // + 3 = 30. The bound is 150 sends in an ordinary run and ten as an abort method.
    const Case cases[] = {
        {"taken at once", "", false, 1, 2, kLibraryNote},
        {"taken at the third send", refused + refused + "device 40 code 0\n", false, 3, 3 + 3 + 2, kLibraryNote},
        {"never taken", refused, false, 150, 150 * 3, unfinished},
        {"as an abort method, taken at the last allowed send", refusedNineTimes + "device 40 code 0\n", true, 10, 10 * 3, kLibraryNote},
        {"as an abort method, never taken", refused, true, 10, 10 * 3, unfinished},
    };
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string script = c.device;
        // One answer for the delay before each send and one for the closing message, hence the <=.
        for (size_t i = 0; i <= c.sends; ++i) script += "ok\n";
        Recorder::Get().StartTrace();
        Lines t = Run(u"leave_fixed_current_mode", script, c.inAbort);
        const std::vector<std::string> trace = Recorder::Get().StopTrace();
        ASSERT_FALSE(error_) << ToUtf8(error_->description);
        EXPECT_EQ(Starting(t, "Send 40").size(), c.sends);
        EXPECT_EQ(size_t(std::count(trace.begin(), trace.end(), "IDDCharArray.Element call 0")), c.reads) << "reads of the response code";
        EXPECT_EQ(Starting(t, "Acknowledge"), Lines{c.acknowledged});
    }
}

// Index 1 is the first prompt, right after the method line. The last run also shows that
// warning_message, run by itself, puts nothing on the abort list.
TEST_F(LeaveFixedCurrent, ReturnToNormalAndTheWarningShowTheirNoteInTheLanguage) {
    Lines note = Run(u"return_to_normal", "ok\n", false, "de");
    EXPECT_EQ(note[1], "Acknowledge: HINWEIS- Autom. Steuerg ev. wieder einschalten");
    Lines warning = Run(u"warning_message", "ok\n", false, "de");
    EXPECT_EQ(warning[1],
              "Acknowledge: WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.");
    Lines kt = Run(u"warning_message", "abort\n", false, "kt");
    EXPECT_EQ(kt[1].rfind("Acknowledge: WARN - de-tawo", 0), 0u) << kt[1];
    EXPECT_EQ(kt[3], "Abort: the abort methods run: (none)");
}

// Run-time references whose array element or member is not what the body needs: the run ends
// saying so, as far as the frame can tell why.
const char* const kSelectsNone = "the method reached a variable through a reference that selects none";
struct ReferenceCase {
    const char* name;
    std::vector<items_test::MemberSpec> members;  // of the collection at element 1
    bool elementIsVariable;
    // The second number tells the steps of the reference apart: 63 where the element must give a
    // collection, 69 where its member must give a variable.
    const char* message;
    const char* error;  // how the run ends
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }
class LeaveFixedCurrentReference : public MethodTest, public ::testing::WithParamInterface<ReferenceCase> {
protected:
    // Element 1 of dynamic_variables refers to a variable instead of a collection.
    void ElementIsAVariable() {
        Entry* array = host_->FindEntry(u"dynamic_variables", ITEM_ARRAY);
        ComPtr<IDDArrayElementList> list = CreateInstance<IDDArrayElementList>(clsid::DDArrayElementList);
        ComPtr<IDDArrayElement> element = CreateInstance<IDDArrayElement>(clsid::DDArrayElement);
        Check(element->put_Index(1));
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        // This is the very variable the method wants in the end, yet the reference fails: at this
        // step a collection is needed, in which ANALOG_VALUE can be looked up.
        Check(ref->Init(BStr(u"mass_flow_analog_value"), ITEM_VARIABLE));
        Check(element->putref_Reference(ref.get()));
        Check(list->Add(element.get(), 0, 0));
        Check(array->object.as<IDDArray>()->putref_Elements(list.get()));
        array->computed = true;
    }
};
// The frame must exist before it is altered, and be altered before Run. The method resolves the
// reference for its first assignment, ahead of its first prompt, so the script can be empty.
TEST_P(LeaveFixedCurrentReference, WritesTheSiteMessageAndRefusesToAssignToNothing) {
    const ReferenceCase& c = GetParam();
    Frame();
    if (c.elementIsVariable) {
        ElementIsAVariable();
    } else {
        items_test::StandInArray(*host_, u"dynamic_variables", {{1, u"mass_flow"}});
        items_test::StandInCollection(*host_, u"mass_flow", c.members);
    }
    Run(u"leave_fixed_current_mode", "");
    EXPECT_EQ(MessagesOf("CMN7_2.DDL"), Lines{c.message});
    ASSERT_TRUE(error_) << "nothing is assigned to, nor sent for, a variable that does not exist";
    EXPECT_EQ(ToUtf8(error_->description), c.error);
}
// Four backslashes in the source make two in the message. Just the missing member gets a detailed
// error, naming the collection and the member that was sought.
const ReferenceCase kReferences[] = {
    {"ElementIsNoCollection", {}, true, "00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 63: reference must evaluate to collections", kSelectsNone},
    {"MemberMissing", {{u"DIGITAL_VALUE", u"mass_flow_digital_value"}}, false,
     "00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 69: reference evaluates to Nothing",
     "the method reached a variable through a reference that selects none: mass_flow has no member ANALOG_VALUE"},
    {"MemberIsNoVariable", {{u"ANALOG_VALUE", u"temperature", ITEM_COLLECTION}}, false,
     "00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 69: reference must evaluate to Variable", kSelectsNone},
};
INSTANTIATE_TEST_SUITE_P(Sites, LeaveFixedCurrentReference, ::testing::ValuesIn(kReferences),
                         [](const auto& i) { return std::string(i.param.name); });

// The trim meets the same broken element at its own assignment, so the message says 287 and not
// 435. The four answers lead up to that assignment, which precedes the command that would fix the
// output.
TEST_F(LeaveFixedCurrentReference, TheTrimNamesItsOwnSiteAndSendsNothingForNothing) {
    Frame();
    ElementIsAVariable();
    Lines t = Run(u"scaled_dac_trim", "ok\nchoose 0\nok\nok\n");
    EXPECT_EQ(MessagesOf("CMN7_2.DDL"), Lines{"00\\\\03\\\\0702\\\\CMN7_2.DDL: 287, 63: reference must evaluate to collections"});
    ASSERT_TRUE(error_);
    EXPECT_TRUE(Starting(t, "Send").empty());
}

// With element 2 alone in the array there is no reference at 1 to evaluate. The run still ends
// with an error, but writes no site message, unlike an element of the wrong kind.
TEST_F(LeaveFixedCurrent, AMissingElementWritesNoMessage) {
    Frame();
    items_test::StandInArray(*host_, u"dynamic_variables", {{2, u"mass_flow"}});
    Run(u"leave_fixed_current_mode", "");
    EXPECT_TRUE(MessagesOf("CMN7_2.DDL").empty());
    ASSERT_TRUE(error_);
}

}  // namespace
}  // namespace common_practice_methods_test
}  // namespace qz::methods_test
