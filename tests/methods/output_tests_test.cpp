// The loop tests of the outputs, the milliamp trim and the abort methods that put the outputs back:
// normal paths, the response codes the user may correct and those that end the test, the channel
// check, the bound on the trim as an abort method, and the run-time reference messages.
#include "tests/methods/method_test_support.h"
#include "tests/support/stand_ins.h"

namespace qz::methods_test {
namespace output_tests_test {
namespace {

// Runs the output methods by name against a scripted device and user, then checks the transcript
// line by line. A script mixes device replies with the user's answers in the order of the prompts,
// and Run returns what was shown, assigned and sent. OutputTest prepares the values and channel
// setup a method needs. Tests compare a whole transcript, or a stretch of it through ExpectInRow.
// Steps of a nested abort method are indented by two spaces, so a prefix search separates them
// from the method's own steps.
const std::string kWarningText = "WARN-Loop should be removed from automatic control";
const std::string kNoteText = "NOTE-Loop may be returned to automatic control";
const std::string kDeviceErrorText = "Aborting due to field device error";
const std::string kReturningText = "Returning fld dev to original output";
const std::string kNotEnabledText = "Aborting due to output not enabled";
const std::string kConnectMeter = "Connect reference meter";
// %0 is the place of the value; Filled puts in text that is already formatted, such as "4.00".
const std::string kAboutToSet = "About to set analog output 1 to %0 mA";
const std::string kEnterMeterValue = "Enter meter value";
const std::string kZeroQuestion = "Is fld dev 4.00 mA output equal to reference meter?";
const std::string kYesNo = "Yes;No";
const std::string kGainQuestion = "Is fld dev 20.00 mA output equal to reference meter?";
const std::string kAoPrompt = "Choose analog output level";
// Scripts pick options by position from 0, so End is "choose 3" here but "choose 2" in
// kFreqOptions and kDoOptions. Adding or moving an option changes what the scripts select.
const std::string kAoOptions = "4 mA;20 mA;Other;End";
const std::string kAoValuePrompt = "Output value:";
const std::string kAoFixedAt = "Analog Output 1 is fixed at %0";
const std::string kFreqPrompt = "Choose frequency output level";
const std::string kFreqOptions = "10 kHz;Other;End";
const std::string kFreqValuePrompt = "Output";
const std::string kFreqFixedAt = "Frequency output is fixed at %0 Hz";
const std::string kDoPrompt = "Choose discrete output level";
const std::string kDoOptions = "Off;On;End";

// Passes of a loop that a run as an abort method makes at most.
constexpr int kPassesInAbort = 10;

// A list as the user sees it: "Select: prompt [0 a; 1 b]".
std::string Select(const std::string& prompt, const std::string& options) {
    // "Off;On;End" becomes "0 Off; 1 On; 2 End": each pass cuts one option at the next ';' and
    // numbers it, with the separator put before every option but the first.
    std::string list;
    size_t start = 0, i = 0;
    for (;; ++i) {
        size_t end = options.find(';', start);
        // For the last option end is npos, so the length wraps to a huge count and substr stops at
        // the end of the text. The test for npos must therefore follow this line, or the last
        // option would be lost.
        list += (i ? "; " : "") + std::to_string(i) + " " + options.substr(start, end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "Select: " + prompt + " [" + list + "]";
}
// A text with its placeholder %0 filled.
std::string Filled(std::string text, const std::string& value) { return text.replace(text.find("%0"), 2, value); }

// These lines are built from the texts above when the program starts. Initialisation within one
// source file runs from top to bottom, so they must stay below those texts and below Select, and
// above the case tables that copy them.
const std::string kWarning = "Acknowledge: " + kWarningText;
const std::string kNote = "Acknowledge: " + kNoteText;
const std::string kDeviceError = "Delay 2 s: " + kDeviceErrorText;
const std::string kAoSelect = Select(kAoPrompt, kAoOptions);
const std::string kFreqSelect = Select(kFreqPrompt, kFreqOptions);
const std::string kDoSelect = Select(kDoPrompt, kDoOptions);
// Left open at the value: a test appends the rest, for example "20) -> 0 No specific error". Unit
// 39 in it must agree with OutputTest::Uploaded.
const std::string kFix66 = "Send 66 enter_exit_fixed_analog_output_mode (analog_output_code=1, analog_units=39, mass_flow_analog_value=";

// Where the transcript holds the lines in a row (a line ending in '*' matches its start).
void ExpectInRow(const Lines& t, const Lines& row) {
    // Only the first line equal to the row's first line is tried, so a later occurrence that would
    // fit does not count. That first line is compared exactly, so a trailing '*' has no effect
    // there. The row must hold at least one line.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == row.front()) {
            Lines rest(t.begin() + long(i), t.end());
            Lines expected = row;
            // The closing "..." stands for whatever the transcript still holds after the row,
            // which may be nothing: some rows run to the last line.
            expected.push_back("...");
            ExpectLines(rest, expected);
            return;
        }
    ADD_FAILURE() << "no line " << row.front();
}

// Shared fixture of all the tests here. The aliases further down give the same class other names,
// so that the tests of each method are reported as a suite of their own.
class OutputTest : public MethodTest {
protected:
    // Command 66 carries the unit of the analog output: milliamperes.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override { return {{u"analog_units", Variant::I2(39)}}; }
    // Channel B as the discrete output, with do_setup[0].DISCRETE_STATE naming do1_state.
    void DiscreteOutputFrame() {
        // With channel B at 4, fix_do_1 passes its channel check. The array and the collection
        // then lead from do_setup[0] to do1_state, the name under which the level appears in the
        // lines of command 174.
        Frame({{u"chan_b", Variant::I2(4)}});
        items_test::StandInArray(*host_, u"do_setup", {{0, u"do_1_setup"}});
        items_test::StandInCollection(*host_, u"do_1_setup", {{u"DISCRETE_STATE", u"do1_state"}});
    }
    // Takes the channel from a case table: 4 needs the array and collection of the discrete
    // output, any other number gets plain values. The analog cases pass 0.
    void SetUpFrame(int16_t chanB) {
        if (chanB == 4) return DiscreteOutputFrame();
        Frame({{u"chan_b", Variant::I2(chanB)}, {u"rt_freq", Variant::R4(10000)}});
    }
};

using FixAnalogOutput = OutputTest;

TEST_F(FixAnalogOutput, FixesTheChosenLevelsShowsEachAcceptedOneAndEndsThroughItsAbortMethod) {
    // The three replies to command 66 go, in order, to the 20 mA choice, to the 12.5 the device
    // refuses with 3, and to the release by the abort method. Only the accepted 20 mA brings up
    // the "is fixed at" text. Byte 5=0x02 in the answer to command 48 makes the abort method send
    // the release, with nan as the value.
    Lines t = Run(u"fix_ao_1",
                  "device 66 code 0\ndevice 66 code 3\ndevice 66 code 0\ndevice 48 byte 5=0x02\n"
                  "ok\nchoose 1\nok\nchoose 2\nvalue 12.5\nchoose 3\nok\nok\n");
    ExpectLines(t, {
        "Method fix_ao_1:",
        kWarning, "  > ok",
        "Assign analog_output_code = 1",
        kAoSelect, "  > choose 1",
        "Assign mass_flow_analog_value = 20",
        kFix66 + "20) -> 0 No specific error",
        "Acknowledge: " + Filled(kAoFixedAt, "20.00"), "  > ok",
        kAoSelect, "  > choose 2",
        "Assign mass_flow_analog_value = 4",
        "Edit mass_flow_analog_value: " + kAoValuePrompt + " (now 4.00)", "  > value 12.5",
        "Assign mass_flow_analog_value = 12.5",
        kFix66 + "12.5) -> 3 Value was too high",
        "Response of command 66: 3 Value was too high",
        kAoSelect, "  > choose 3",
        "Abort requested by the method",
        "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1",
        "Abort method zov_leave_analog_fixed_current_mode1:",
        "  Send 48 read_additional_transmitter_status -> 0 No specific error, byte 5=0x02",
        "  Assign analog_output_code = 1",
        "  Assign mass_flow_analog_value = nan",
        "  " + kFix66 + "nan) -> 0 No specific error",
        "  Delay 3 s: " + kReturningText, "    > ok",
        "  " + kNote, "    > ok",
        "Method ended through its abort methods",
    });
}

TEST_F(FixAnalogOutput, RegistersItsAbortMethodBeforeTheWarning) {
    // The script leaves byte 5 of command 48 alone, so the abort method goes from the status read
    // straight to the note, without a release. Its one prompt takes the last "ok".
    Lines t = Run(u"fix_ao_1", "abort\nok\n");
    ExpectLines(t, {"Method fix_ao_1:", kWarning, "  > abort", "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1",
                    "Abort method zov_leave_analog_fixed_current_mode1:", "  Send 48*", "  " + kNote, "    > ok",
                    "Method aborted by the user"});
    // The prefix is matched from the first column, so this speaks of the method's own assignments
    // and not of indented ones.
    EXPECT_TRUE(Starting(t, "Assign").empty());
}

// A response code that ends a loop test: its text, the device-error text for 2 seconds, the abort.
struct DeviceErrorCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::u16string method;
    int16_t chanB;  // 0: channel B not read
    // Holds one reply for the command, and that reply also answers later sends: with "device 145
    // code 8" both the chosen frequency and the release by the abort method come back with 8.
    std::string script;
    // The consecutive lines expected, beginning with the response code's text. It may stop before
    // the end of the run, since the test checks the last line separately.
    Lines row;
};
// GoogleTest finds this by the type's namespace and prints the case with it, so it must stay in
// the same namespace as the struct.
void PrintTo(const DeviceErrorCase& c, std::ostream* os) { *os << c.name; }
class LoopTestDeviceError : public OutputTest, public ::testing::WithParamInterface<DeviceErrorCase> {};
TEST_P(LoopTestDeviceError, ShowsTheCodeThenTheErrorTextAndRunsTheAbortMethod) {
    const DeviceErrorCase& c = GetParam();
    SetUpFrame(c.chanB);
    Lines t = Run(c.method, c.script);
    // A run-time error would cut the transcript short, so its description is reported first and
    // the comparison is not made.
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    ExpectInRow(t, c.row);
    EXPECT_EQ(t.back(), "Method ended through its abort methods");
}
// Where the release is refused too, as in FrequencyDisabled and DiscreteWriteProtected, the abort
// method shows the code and ends without the note that the loop may be returned to automatic
// control. The rows spell this out down to the last line.
const DeviceErrorCase kDeviceErrors[] = {
    {"AnalogAccessRestricted", u"fix_ao_1", 0, "device 66 code 16\nok\nchoose 0\nok\nok\n",
     {"Response of command 66: 16 Access restricted", kDeviceError, "  > ok", "Abort requested by the method",
      "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1"}},
    {"FrequencyDisabled", u"fix_frequency", 1, "device 145 code 8\nok\nchoose 0\nok\nok\n",
     {"Response of command 145: 8 FO Disabled", kDeviceError, "  > ok", "Abort requested by the method",
      "Abort: the abort methods run: leave_fixed_freq_mode", "Abort method leave_fixed_freq_mode:",
      "  Delay 3 s: " + kReturningText, "    > ok", "  Assign fixfreq = 0",
      "  Send 145 enter_fixed_freq_mode (fixfreq=0) -> 8 FO Disabled", "  Response of command 145: 8 FO Disabled",
      "Method ended through its abort methods"}},
    {"DiscreteWriteProtected", u"fix_do_1", 4, "device 174 code 7\nok\nchoose 0\nok\nok\n",
     {"Response of command 174: 7 In write protect mode", kDeviceError, "  > ok", "Abort requested by the method",
      "Abort: the abort methods run: leave_fixed_do1_mode", "Abort method leave_fixed_do1_mode:",
      "  Delay 3 s: " + kReturningText, "    > ok", "  Assign do_index = 0", "  Assign do1_state = 255",
      "  Send 174 enter_fixed_do_mode (do_index=0, do1_state=255) -> 7 In write protect mode",
      "  Response of command 174: 7 In write protect mode", "Method ended through its abort methods"}},
    {"DiscreteDisabled", u"fix_do_1", 4, "device 174 code 11\nok\nchoose 1\nok\nok\n",
     {"Response of command 174: 11 DO Disabled", kDeviceError, "  > ok", "Abort requested by the method"}},
};
INSTANTIATE_TEST_SUITE_P(Codes, LoopTestDeviceError, ::testing::ValuesIn(kDeviceErrors),
                         [](const auto& i) { return std::string(i.param.name); });

// A response code the user may correct: its text, then the list again; nothing is aborted.
struct CorrectableCase {
    std::u16string method;
    int16_t chanB;
    int32_t command;
    int code;
    // The list expected straight after the code's text, in the form Select gives it.
    std::string list;
};
// This text also becomes the test's name, for example "fix_do_1_code10", so it must be unique for
// each case and keep to letters, digits and underscores.
void PrintTo(const CorrectableCase& c, std::ostream* os) { *os << ToUtf8(c.method) << "_code" << c.code; }
class LoopTestCorrectable : public OutputTest, public ::testing::WithParamInterface<CorrectableCase> {};
TEST_P(LoopTestCorrectable, ShowsTheCodeAndOffersTheListAgain) {
    const CorrectableCase& c = GetParam();
    SetUpFrame(c.chanB);
    // The answers are "ok" to the warning, the first option, then "abort" when the list comes
    // back. The last two serve the prompts of the abort method, which may need fewer.
    Lines t = Run(c.method, "device " + std::to_string(c.command) + " code " + std::to_string(c.code) + "\nok\nchoose 0\nabort\nok\nok\n");
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    // The space after the code keeps one number from matching the start of a longer one. An abort
    // method that meets the same code shows it indented, so exactly one line is left, and it
    // carries the code's text into the row below.
    Lines responses = Starting(t, "Response of command " + std::to_string(c.command) + ": " + std::to_string(c.code) + " ");
    ASSERT_EQ(responses.size(), 1u);
    ExpectInRow(t, {responses[0], c.list, "  > abort"});
    // Both the device error and the channel note are shown for 2 seconds, so no such line means
    // that neither ending was taken.
    EXPECT_TRUE(Starting(t, "Delay 2 s").empty());
}
// Codes 3 and 4 can be corrected for commands 66 and 145, while command 174 has 2, 9 and 10. Other
// codes, such as 16, 8, 7 and 11 in kDeviceErrors, end the test.
const CorrectableCase kCorrectable[] = {
    {u"fix_ao_1", 0, 66, 3, kAoSelect},        {u"fix_ao_1", 0, 66, 4, kAoSelect},
    {u"fix_frequency", 1, 145, 3, kFreqSelect}, {u"fix_frequency", 1, 145, 4, kFreqSelect},
    {u"fix_do_1", 4, 174, 2, kDoSelect},        {u"fix_do_1", 4, 174, 9, kDoSelect},
    {u"fix_do_1", 4, 174, 10, kDoSelect},
};
INSTANTIATE_TEST_SUITE_P(Codes, LoopTestCorrectable, ::testing::ValuesIn(kCorrectable), ::testing::PrintToStringParamName());

// Channel B set up as another output: the note for 2 seconds, then the abort with an empty list.
struct ChannelCase {
    std::u16string method;
    int16_t chanB;
};
// Names the test as well, for example "fix_frequency_chan_b4".
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << ToUtf8(c.method) << "_chan_b" << c.chanB; }
class LoopTestChannel : public OutputTest, public ::testing::WithParamInterface<ChannelCase> {};
TEST_P(LoopTestChannel, AnotherChannelSetupAbortsBeforeAnythingIsWritten) {
    const ChannelCase& c = GetParam();
    Frame({{u"chan_b", Variant::I2(c.chanB)}});
    // A single "ok" is enough because the channel check comes before the warning and before any
    // abort method is registered, which is why the list of abort methods reads "(none)".
    Lines t = Run(c.method, "ok\n");
    ExpectLines(t, {"Method " + ToUtf8(c.method) + ":", "Send 210*", "Delay 2 s: " + kNotEnabledText, "  > ok",
                    "Abort requested by the method", "Abort: the abort methods run: (none)", "Method ended through its abort methods"});
}
// Each method gets the channel that the other one needs (4 for fix_do_1, 1 for fix_frequency) and
// 5, which suits neither.
const ChannelCase kChannels[] = {{u"fix_frequency", 4}, {u"fix_frequency", 5}, {u"fix_do_1", 1}, {u"fix_do_1", 5}};
INSTANTIATE_TEST_SUITE_P(Channels, LoopTestChannel, ::testing::ValuesIn(kChannels), ::testing::PrintToStringParamName());

// A plain TEST_F on a parameterised fixture: it runs once and has no parameter, so GetParam must
// not be called here.
TEST_F(LoopTestChannel, AsAnAbortMethodTheTestGoesOnAfterTheChannelNote) {
    Frame({{u"chan_b", Variant::I2(5)}});
    Lines t = Run(u"fix_frequency", "ok\nok\nchoose 2\nok\nok\n", /*inAbort=*/true);
    // An abort request does not stop a method that itself runs as an abort method. The first
    // request, after the channel note, is followed by the warning, and the second, after End, by
    // the method's own send of command 145.
    ExpectInRow(t, {"Abort requested by the method", kWarning, "  > ok", kFreqSelect, "  > choose 2", "Abort requested by the method",
                    "Send 145*"});
    EXPECT_EQ(t.back(), "Method ended");
}

using FixFrequency = OutputTest;

TEST_F(FixFrequency, ReadsBackEachAcceptedFrequencyAndReleasesTheOutputAtEnd) {
    SetUpFrame(1);
    // The first "ok" answers the warning and the second the "is fixed at" text after 10 kHz. The
    // last two belong to the abort method: its 3-second text and its note.
    Lines t = Run(u"fix_frequency", "ok\nchoose 0\nok\nchoose 2\nok\nok\n");
    ExpectLines(t, {
        "Method fix_frequency:",
        "Send 210*",
        kWarning, "  > ok",
        kFreqSelect, "  > choose 0",
        "Assign fixfreq = 10000",
        "Send 145 enter_fixed_freq_mode (fixfreq=10000) -> 0 No specific error",
        "Send 197*",
        "Acknowledge: " + Filled(kFreqFixedAt, "10000.0"), "  > ok",
        kFreqSelect, "  > choose 2",
        "Abort requested by the method",
        "Abort: the abort methods run: leave_fixed_freq_mode",
        "Abort method leave_fixed_freq_mode:",
        "  Delay 3 s: " + kReturningText, "    > ok",
        "  Assign fixfreq = 0",
        "  Send 145 enter_fixed_freq_mode (fixfreq=0) -> 0 No specific error",
        "  " + kNote, "    > ok",
        "Method ended through its abort methods",
    });
}

TEST_F(FixFrequency, OtherStartsTheEditAt10kHzAndSendsWhatTheUserLeaves) {
    SetUpFrame(1);
    // Other first assigns 10000, so the edit opens at 10000.00, and only the 2500 typed there is
    // sent. "abort" at the returning list then ends the run, with two answers left for the abort
    // method.
    Lines t = Run(u"fix_frequency", "ok\nchoose 1\nvalue 2500\nok\nabort\nok\nok\n");
    ExpectInRow(t, {"Assign fixfreq = 10000", "Edit fixfreq: " + kFreqValuePrompt + " (now 10000.00)", "  > value 2500",
                    "Assign fixfreq = 2500", "Send 145 enter_fixed_freq_mode (fixfreq=2500) -> 0 No specific error"});
}

using FixDiscreteOutput = OutputTest;

TEST_F(FixDiscreteOutput, OffOnEndSendsTheLevelsAndTheReleaseTwice) {
    DiscreteOutputFrame();
    // Unlike the analog and frequency tests, an accepted level brings no text to acknowledge, so
    // the choices follow one another directly.
    Lines t = Run(u"fix_do_1", "ok\nchoose 0\nchoose 1\nchoose 2\nok\nok\n");
    // Off sends 0, On sends 1 and End sends 255, the release, before the abort is requested.
    EXPECT_EQ(Starting(t, "Send 174"), (Lines{
        "Send 174 enter_fixed_do_mode (do_index=0, do1_state=0) -> 0 No specific error",
        "Send 174 enter_fixed_do_mode (do_index=0, do1_state=1) -> 0 No specific error",
        "Send 174 enter_fixed_do_mode (do_index=0, do1_state=255) -> 0 No specific error",
    }));
    // The indented send is the second release, made by the abort method. The two searches keep the
    // method's three sends apart from this one.
    EXPECT_EQ(Starting(t, "  Send 174"), Lines{"  Send 174 enter_fixed_do_mode (do_index=0, do1_state=255) -> 0 No specific error"});
    EXPECT_EQ(Starting(t, "Assign do_index = 0").size(), 3u);
    EXPECT_EQ(Starting(t, "  Assign do_index = 0").size(), 1u);
    ExpectLines(Lines(t.end() - 4, t.end()), {"  Send 174*", "  " + kNote, "    > ok", "Method ended through its abort methods"});
}

using AnalogTrim = OutputTest;

TEST_F(AnalogTrim, TrimsBothEndpointsInOrderAndReleasesTheOutputAtTheEnd) {
    // The readings 4.02 and 19.98 differ from the set levels 4 and 20, so the transcript shows
    // that commands 67 and 68 carry what the user read. Choosing 0 (Yes) moves on to the next
    // endpoint.
    Lines t = Run(u"analog_1_trim", "ok\nok\nok\nvalue 4.02\nchoose 0\nok\nvalue 19.98\nchoose 0\nok\n");
    ExpectLines(t, {
        "Method analog_1_trim:",
        kWarning, "  > ok",
        "Acknowledge: " + kConnectMeter, "  > ok",
        "Assign analog_output_code = 1",
        "Assign mass_flow_analog_value = 4",
        "Acknowledge: " + Filled(kAboutToSet, "4.00"), "  > ok",
        kFix66 + "4) -> 0 No specific error",
        "Assign mass_flow_analog_value = 4",
        "Edit mass_flow_analog_value: " + kEnterMeterValue + " (now 4.00)", "  > value 4.02",
        "Assign mass_flow_analog_value = 4.02",
        "Send 67 trim_analog_output_zero (analog_output_code=1, analog_units=39, mass_flow_analog_value=4.02) -> 0 No specific error",
        Select(kZeroQuestion, kYesNo), "  > choose 0",
        "Assign mass_flow_analog_value = 20",
        "Acknowledge: " + Filled(kAboutToSet, "20.00"), "  > ok",
        kFix66 + "20) -> 0 No specific error",
        "Assign mass_flow_analog_value = 20",
        "Edit mass_flow_analog_value: " + kEnterMeterValue + " (now 20.00)", "  > value 19.98",
        "Assign mass_flow_analog_value = 19.98",
        "Send 68 trim_analog_output_gain (analog_output_code=1, analog_units=39, mass_flow_analog_value=19.98) -> 0 No specific error",
        Select(kGainQuestion, kYesNo), "  > choose 0",
        "Abort requested by the method",
        "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1",
        "Abort method zov_leave_analog_fixed_current_mode1:",
        "  Send 48*", "  " + kNote, "    > ok",
        "Method ended through its abort methods",
    });
}

TEST_F(AnalogTrim, NoRepeatsThePassAndAValueOutOfRangeAsksForANewReadingAtOnce) {
    Lines t = Run(u"analog_1_trim",
                  "device 67 code 0\ndevice 67 code 0\ndevice 67 code 4\ndevice 67 code 0\n"
                  "ok\nok\nok\nvalue 1\nchoose 1\nvalue 2\nchoose 1\nvalue 3\nvalue 4\nchoose 0\nabort\nok\n");
    EXPECT_EQ(Starting(t, "Send 67").size(), 4u);
    ExpectInRow(t, {"Send 67 trim_analog_output_zero (analog_output_code=1, analog_units=39, mass_flow_analog_value=3) -> 4 Value was too low",
                    "Response of command 67: 4 Value was too low", "Assign mass_flow_analog_value = 4",
                    "Edit mass_flow_analog_value: " + kEnterMeterValue + " (now 4.00)"});
    // Four sends but three questions: the refused reading goes back to the edit without asking
    // whether the meter agrees.
    EXPECT_EQ(Starting(t, "Select: " + kZeroQuestion).size(), 3u);
}

TEST_F(AnalogTrim, AGainTrimTheDeviceRefusesEndsThroughTheAbortMethod) {
    // Only command 68 is refused, so the 4 mA half passes first. The last two answers are for the
    // device error text and the abort method's note.
    Lines t = Run(u"analog_1_trim", "device 68 code 16\nok\nok\nok\nvalue 4\nchoose 0\nok\nvalue 20\nok\nok\n");
    ExpectInRow(t, {"Response of command 68: 16 Access restricted", kDeviceError, "  > ok", "Abort requested by the method",
                    "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1"});
}

TEST_F(AnalogTrim, AbortAtTheWarningRunsNothingAndAtTheMeterNoteTheAbortMethod) {
    Lines atWarning = Run(u"analog_1_trim", "abort\n");
    // Each prompt takes two lines after the heading, so the abort line is at index 3 after one
    // prompt and at 5 after two. Together the runs place the registration between the warning and
    // the meter prompt, whereas fix_ao_1 registers before its warning.
    EXPECT_EQ(atWarning[3], "Abort: the abort methods run: (none)");
    Lines atMeter = Run(u"analog_1_trim", "ok\nabort\nok\n");
    EXPECT_EQ(atMeter[5], "Abort: the abort methods run: zov_leave_analog_fixed_current_mode1");
    EXPECT_TRUE(Starting(atMeter, "Assign").empty());
}

TEST_F(AnalogTrim, AsAnAbortMethodAReadingTheDeviceAlwaysRefusesEndsAfterTheBound) {
    // The single reply with code 3 answers every send of command 67, so without the bound the loop
    // would ask for readings until the script ran out.
    std::string script = "device 67 code 3\nok\nok\nok\n";
    // Exactly one reading for each pass allowed. The "ok" added next must meet the prompt for 20
    // mA, which shows that the method goes on to the second endpoint once the bound is reached.
    for (int pass = 0; pass < kPassesInAbort; ++pass) script += "value 1\n";
    script += "ok\nvalue 20\nchoose 0\n";
    Lines t = Run(u"analog_1_trim", script + "ok\n", /*inAbort=*/true);
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    EXPECT_EQ(Starting(t, "Send 67").size(), size_t(kPassesInAbort));
    EXPECT_EQ(Starting(t, "Send 68").size(), 1u);
}

// A reference whose element is no collection writes the message of its first place.
struct ReferenceCase {
    const char* name;
    std::u16string method;
    std::string script;
    // Message with its place in the source, without the folder, which SourceFolderMessage adds for
    // the comparison.
    std::string message;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }
class OutputValueReference : public OutputTest, public ::testing::WithParamInterface<ReferenceCase> {
protected:
    // Gives dynamic_variables a single element, index 1, that refers straight to the variable
    // mass_flow_analog_value where the methods expect a collection holding it. Call it after Frame
    // and before Run, as it changes the array inside the host that the run uses.
    void ElementIsAVariable() {
        Entry* array = host_->FindEntry(u"dynamic_variables", ITEM_ARRAY);
        ComPtr<IDDArrayElementList> list = CreateInstance<IDDArrayElementList>(clsid::DDArrayElementList);
        ComPtr<IDDArrayElement> element = CreateInstance<IDDArrayElement>(clsid::DDArrayElement);
        Check(element->put_Index(1));
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        Check(ref->Init(BStr(u"mass_flow_analog_value"), ITEM_VARIABLE));
        Check(element->putref_Reference(ref.get()));
        Check(list->Add(element.get(), 0, 0));
        Check(array->object.as<IDDArray>()->putref_Elements(list.get()));
        array->computed = true;
    }
};
TEST_P(OutputValueReference, WritesTheMessageOfItsPlace) {
    const ReferenceCase& c = GetParam();
    Frame();
    ElementIsAVariable();
    Run(c.method, c.script);
    Lines messages = MessagesOf("5170Kmeth_r2.dd");
    // One message only, although the run has already gone through the prompts before it: the first
    // bad reference ends the run with an error, which this test expects while others rule it out.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], items_test::SourceFolderMessage(c.message)) << "the whole message, with the source folder";
    ASSERT_TRUE(error_) << "nothing is assigned to a variable that does not exist";
}
const ReferenceCase kReferences[] = {
    {"FourMilliamps", u"fix_ao_1", "ok\nchoose 0\n", "5170Kmeth_r2.dd:1294, 71: reference must evaluate to collections"},
    {"TwentyMilliamps", u"fix_ao_1", "ok\nchoose 1\n", "5170Kmeth_r2.dd:1298, 71: reference must evaluate to collections"},
    {"Other", u"fix_ao_1", "ok\nchoose 2\n", "5170Kmeth_r2.dd:1302, 71: reference must evaluate to collections"},
    {"TrimStart", u"analog_1_trim", "ok\nok\n", "5170Kmeth_r2.dd:1370, 47: reference must evaluate to collections"},
};
INSTANTIATE_TEST_SUITE_P(Places, OutputValueReference, ::testing::ValuesIn(kReferences),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace output_tests_test
}  // namespace qz::methods_test
