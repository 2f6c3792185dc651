// The self test, the status views, the totalizer instructions, the release of analog output 1,
// the zeroing abort and the post-edit notes: the bits shown and their order, the reads of the
// status, the response codes, the notes and where the error policy stands.
#include <iomanip>
#include <sstream>

#include "host/recorder.h"
#include "tests/methods/method_test_support.h"
#include "tests/support/stand_ins.h"

namespace qz::methods_test {
namespace status_methods_test {
namespace {

const std::string kNoteText = "NOTE-Loop may be returned to automatic control";
const std::string kDeviceErrorText = "Aborting due to field device error";
const std::string kReturningText = "Returning fld dev to original output";
const std::string kSelfTestComplete = "Selftest complete";
const std::string kSelfTestNoProblems = "No Device Problems seen during Selftest";
const std::string kStatusComplete = "Transmitter status complete";
const std::string kStatusOk = "Transmitter status OK";
const std::string kEv1Yes = "Ev1 Triggered: Yes";
const std::string kEv1No = "Ev1 Triggered: No";
const std::string kEv2Yes = "Ev2 Triggered: Yes";
const std::string kEv2No = "Ev2 Triggered: No";
const std::string kDo1Yes = "DO1 Triggered: Yes";
const std::string kDo1No = "DO1 Triggered: No";
const std::string kTvNote = "NOTE-Send TV assignment before modifying frequency scaling.";
const std::string kUnitsNote = "NOTE-Variables which use this as the units code will be in the previous units until this value is sent to the device";
const std::string kFaultLevelNote = "NOTE-When selecting upscale or downscale, configure fault value before sending fault code to the device.";
const std::string kScalingNote = "NOTE-Send scaling method selection to the device prior to performing frequency output scaling.";
const std::string kPvNote = "NOTE-Send PV assignment before modifying range values.";
const std::string kSvNote = "NOTE-Send SV assignment before modifying range values.";
// The German note is kept in two halves because a test puts the UTF-8 bytes C2 81 (U+0081) between
// them. Written as one literal, "\x81" would run on into the "be" of "bermittelt", since b and e
// are hex digits too.
const std::string kUnitsGermanStart = "|de|Die Variablen werden solange in der vorherigen Einheit dargestellt, bis diese Einheit dem Gert ";
const std::string kUnitsGermanEnd = "bermittelt wurde.";

const std::string kNote = "Acknowledge: " + kNoteText;
const std::string kFailed = "Acknowledge: " + kDeviceErrorText;
// Ends before the response code, so Starting counts reads of command 48 whatever the device
// answered.
const std::string kRead48 = "Send 48 read_additional_transmitter_status -> ";
const std::string kRequested = "Abort requested by the method";
// D6: a status never read shows the failure, then the run ends through its abort methods (none).
const Lines kFailedThenAbort = {kFailed, "  > ok", kRequested, "Abort: the abort methods run: (none)",
                                "Method ended through its abort methods"};
// Ends before the response code; a test appends what it expects, such as "3 Value was too high".
// The 39 is the unit StatusTest::Uploaded supplies, and the nan is the value the method assigns
// just before sending.
const std::string kFix66 = "Send 66 enter_exit_fixed_analog_output_mode (analog_output_code=1, analog_units=39, mass_flow_analog_value=nan) -> ";
constexpr int kPassesInAbort = 10;  // passes of a loop that a run as an abort method makes at most

// A text shown whole, its section starting with a line break.
std::string Broken(const std::string& text) { return "Acknowledge: \n" + text; }

// Common base of the suites here. Run gives the transcript the user would see; Calls also records
// the raw calls on the method context, so one run can be checked from both sides.
class StatusTest : public MethodTest {
protected:
    // Command 66 carries the unit of the analog output: milliamperes.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override { return {{u"analog_units", Variant::I2(39)}}; }
    // The run's calls of the method context with the given members ("DisplayXmtrStatus", ...).
    Lines Calls(std::u16string_view method, const std::string& script, const std::vector<std::string>& members, bool inAbort = false) {
        // An existing frame is reused, so a test may call Calls twice on one host. Building the
        // frame before the trace starts keeps its set-up calls out of the trace.
        if (!host_) Frame();
        Recorder::Get().StartTrace();
        transcript_ = Run(method, script, inAbort);
        Lines out;
        // The outer loop runs over the trace, so the result keeps the order of the calls, not that
        // of members. The space after the member name stops a name from matching a longer one that
        // starts with it. "IDDMethodContext." has 17 characters, so substr(17) leaves the member
        // name and its arguments.
        for (const std::string& line : Recorder::Get().StopTrace())
            for (const std::string& m : members)
                if (line.rfind("IDDMethodContext." + m + " ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    // Set by Calls and replaced at its next call. A test that uses Run directly gets its lines
    // from the return value, and this field stays as it was.
    Lines transcript_;
};

// The bit is given as its mask, not its position: Bit(s0, 128) is the highest bit of the byte. The
// text has the form Calls returns, without the "IDDMethodContext." prefix.
std::string Bit(const std::string& variable, int bit) {
    return "DisplayXmtrStatus call \"" + variable + "\", " + std::to_string(bit);
}
// The leading space lets the result follow "device 48" directly and lets several be chained:
// Byte(0, 0x06) + Byte(2, 0x40) gives " byte 0=0x06 byte 2=0x40".
std::string Byte(int i, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " byte %d=0x%02X", i, value);
    return buf;
}

// Status bytes of command 48 and the bits the self test shows, in its order, with its note.
struct SelfTestCase {
    // Becomes part of the GoogleTest name through the lambda at the instantiation, so it must be
    // unique among the rows and hold letters, digits or underscores.
    const char* name;
    std::string bytes;  // " byte I=V ..." of the reply
    Lines shown;
    std::string note;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const SelfTestCase& c, std::ostream* os) { *os << c.name; }
class SelfTest : public StatusTest, public ::testing::WithParamInterface<SelfTestCase> {};
TEST_P(SelfTest, ShowsTheTestedBitsInItsOwnOrderThenItsNote) {
    const SelfTestCase& c = GetParam();
    // The one "ok" answers the closing note; showing the status bits takes no answer from the
    // script.
    Lines calls = Calls(u"self_test", "device 48" + c.bytes + "\nok\n", {"DisplayXmtrStatus"});
    EXPECT_EQ(calls, c.shown);
    // The run ends with the note, its "  > ok" and "Method ended", so the note is third from the
    // end.
    EXPECT_EQ(transcript_[transcript_.size() - 3], "Acknowledge: " + c.note);
    EXPECT_EQ(Starting(transcript_, "Send").size(), 1u) << "command 48 only, once";
}
// These strings must be defined above kSelfTests: objects of one translation unit are initialized
// in the order of their definitions, and the table copies them while it is being built.
const std::string s0 = "xmtr_specific_status_0", s1 = "xmtr_specific_status_1", s2 = "xmtr_specific_status_2",
                  s3 = "xmtr_specific_status_3", s5 = "xmtr_specific_status_5";
// The rows separate the bits shown from the choice of note. Byte 6 alone still counts as no
// problem, while byte 7, byte 4 or the untested bits 0x41 (64 and 1) of byte 0 change the note
// without showing a bit. In TableOrderNotByteOrder byte 0 holds 2 and 4 and byte 2 holds 64; they
// appear as 2, 64, 4, so the method follows its own list and not the bytes.
const SelfTestCase kSelfTests[] = {
    {"AllClear", "", {}, kSelfTestNoProblems},
    {"OnlyByte6", Byte(6, 0xFF), {}, kSelfTestNoProblems},
    {"OnlyByte7", Byte(7, 0x01), {}, kSelfTestComplete},
    {"OnlyByte4", Byte(4, 0x10), {}, kSelfTestComplete},
    {"UntestedBitsOfByte0", Byte(0, 0x41), {}, kSelfTestComplete},
    {"Byte0Full", Byte(0, 0xFF), {Bit(s0, 2), Bit(s0, 4), Bit(s0, 8), Bit(s0, 16), Bit(s0, 32), Bit(s0, 128)}, kSelfTestComplete},
    {"TableOrderNotByteOrder", Byte(0, 0x06) + Byte(2, 0x40), {Bit(s0, 2), Bit(s2, 64), Bit(s0, 4)}, kSelfTestComplete},
    {"Byte3", Byte(3, 0x22), {Bit("xmtr_specific_status_3", 32), Bit("xmtr_specific_status_3", 2)}, kSelfTestComplete},
    {"AllSet", Byte(0, 0xFF) + Byte(1, 0xFF) + Byte(2, 0xFF) + Byte(3, 0xFF) + Byte(4, 0xFF) + Byte(5, 0xFF) + Byte(7, 0xFF),
     {Bit(s0, 2), Bit(s2, 64), Bit(s2, 128), Bit(s3, 32), Bit(s0, 4), Bit(s0, 8), Bit(s0, 16), Bit(s0, 32), Bit(s0, 128),
      Bit(s1, 1), Bit(s5, 64), Bit(s1, 64), Bit(s3, 64), Bit(s2, 4), Bit(s2, 8), Bit(s2, 1), Bit(s2, 2), Bit(s3, 2)},
     kSelfTestComplete},
};
INSTANTIATE_TEST_SUITE_P(Bytes, SelfTest, ::testing::ValuesIn(kSelfTests), [](const auto& i) { return std::string(i.param.name); });

// D6: reads of command 48 that fail: repeated up to four times in all; a status never read reports no
// result of its own (neither bits nor the success note), only the failure, and the run ends through
// its abort methods.
struct ReadCase {
    std::u16string method;
    // The note a method ends with once a read succeeds and the status bytes are all clear.
    std::string lastNote;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << ToUtf8(c.method); }
class StatusReads : public StatusTest, public ::testing::WithParamInterface<ReadCase> {};
TEST_P(StatusReads, FailedReadsAreRepeatedFourTimesAtMostAndReportNoResult) {
    const ReadCase& c = GetParam();
    // The single device line answers all four reads with code 16. Byte 0 is sent as 0xFF along
    // with the failure, so a method that used the data of a failed reply would show bits, and the
    // "Status " check below would catch it.
    Lines always = Run(c.method, "device 48 code 16" + Byte(0, 0xFF) + "\nok\n");
    EXPECT_EQ(Starting(always, kRead48).size(), 4u);
    EXPECT_EQ(Starting(always, "Response of command 48: 16 ").size(), 4u);
    EXPECT_TRUE(Starting(always, "Status ").empty());
    ExpectLines(Lines(always.end() - long(kFailedThenAbort.size()), always.end()), kFailedThenAbort);
    // Command 215 is the diagnostics read that view_xmtr_status makes after its note; it must not
    // follow a status that could not be read.
    EXPECT_TRUE(Starting(always, "Send 215").empty());

    // Two device lines for one command are used in turn: the first read gets 16, the second gets
    // 0. The method must stop repeating there, hence two sends and one closing note.
    Lines once = Run(c.method, "device 48 code 16\ndevice 48 code 0\nok\nok\n");
    EXPECT_EQ(Starting(once, kRead48).size(), 2u);
    EXPECT_EQ(Starting(once, "Acknowledge: " + c.lastNote).size(), 1u);
}

// D6: the failure is shown as the notes are, through the text buffer: the text in the current
// language stored into disp_string, whose text is the prompt.
TEST_P(StatusReads, TheFailureIsShownThroughTheTextBuffer) {
    const ReadCase& c = GetParam();
    Frame();
    Recorder::Get().StartTrace();
    Run(c.method, "device 48 code 16\nok\n");
    // Collects three kinds of calls, in the order they were made, to prove the path of the text:
    // looked up, stored in the buffer, then shown.
    Lines shown;
    for (const std::string& line : Recorder::Get().StopTrace())
        for (const char* call : {"IDDMethodContext.GetLanguageText ", "IDDCharArray.Text put ", "IDDMethodContext.Acknowledge "})
            if (line.rfind(call, 0) == 0) shown.push_back(line);
    // The lookup receives the sections of several languages in one string, while the buffer and
    // the prompt hold just the section picked, here the English one.
    ExpectLines(shown, {"IDDMethodContext.GetLanguageText call \"" + kDeviceErrorText + "|de|Abbruch durch Geraetefehler|fr|*",
                        "IDDCharArray.Text put \"" + kDeviceErrorText + "\"",
                        "IDDMethodContext.Acknowledge call \"" + kDeviceErrorText + "\", *"});
}

// D6: run as an abort method, which no abort ends, a status never read shows the failure and asks
// for no abort; nothing of a status it does not have follows.
TEST_P(StatusReads, AsAnAbortMethodAFailedReadEndsTheRunAtItsFailure) {
    const ReadCase& c = GetParam();
    // The reads of command 48 do not show up as "Send" calls of the context, so a "Send" here
    // would be a further command. Watching it with ProcessAbort and DisplayXmtrStatus means that a
    // single call in the result rules out all three.
    Lines calls = Calls(c.method, "device 48 code 16" + Byte(0, 0xFF) + "\nok\nok\n", {"Acknowledge", "ProcessAbort", "Send", "DisplayXmtrStatus"},
                        /*inAbort=*/true);
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0].rfind("Acknowledge call \"" + kDeviceErrorText + "\"", 0), 0u) << calls[0];
    EXPECT_EQ(Starting(transcript_, kRead48).size(), 4u);
    // Outside an abort the same failure closes with the lines of kFailedThenAbort; here the run
    // reaches a plain "Method ended".
    ExpectLines(Lines(transcript_.end() - 3, transcript_.end()), {kFailed, "  > ok", "Method ended"});
}
// The names of these tests come from PrintTo, so the method name has to be a valid test name and
// must not occur twice.
INSTANTIATE_TEST_SUITE_P(Methods, StatusReads, ::testing::Values(ReadCase{u"self_test", kSelfTestNoProblems},
                                                                   ReadCase{u"view_xmtr_status", kStatusOk}),
                         ::testing::PrintToStringParamName());

using ViewStatus = StatusTest;

// Bytes 14 and 20 are shown as xmtr_specific_status_6 and _12: past the gap after byte 5, the
// number in the variable's name is the byte index less 8. Unlike self_test, this view also shows
// bits 1 and 64 of byte 0.
TEST_F(ViewStatus, ShowsEverySetBitLowestFirstByteAfterByteThenReadsTheDiagnostics) {
    const std::string s6 = "xmtr_specific_status_6", s12 = "xmtr_specific_status_12";
    Lines calls = Calls(u"view_xmtr_status", "device 48" + Byte(0, 0xFF) + Byte(14, 0x01) + Byte(20, 0x81) + "\nok\n",
                        {"DisplayXmtrStatus", "Acknowledge", "Send", "SetStatusAction"});
    // Eight bits of byte 0, one of byte 14 and two of byte 20 make 11 calls at indexes 0 to 10;
    // the note is at 11, SetStatusAction at 12 and the send of command 215 at 13.
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 11),
              (Lines{Bit(s0, 1), Bit(s0, 2), Bit(s0, 4), Bit(s0, 8), Bit(s0, 16), Bit(s0, 32), Bit(s0, 64), Bit(s0, 128), Bit(s6, 1),
                     Bit(s12, 1), Bit(s12, 128)}));
    EXPECT_NE(transcript_.end(), std::find(transcript_.begin(), transcript_.end(), "Acknowledge: " + kStatusComplete));
    EXPECT_EQ(calls[12], "SetStatusAction call 255, 0") << "the status policy comes after the note";
    EXPECT_EQ(calls[13].rfind("Send call 215", 0), 0u);
}

TEST_F(ViewStatus, BytesOutsideTheStatusBytesShowNothingAndA215ErrorIsShownAfterTheNote) {
    // Bytes 6, 7 and 13 lie next to the ranges shown, so a loop running one byte too far would
    // print "Status " lines. The error code on command 215 is reported, yet the run still ends
    // normally.
    Lines t = Run(u"view_xmtr_status", "device 48" + Byte(6, 0xFF) + Byte(7, 0xFF) + Byte(13, 0xFF) + "\ndevice 215 code 16\nok\n");
    EXPECT_TRUE(Starting(t, "Status ").empty());
    ExpectLines(Lines(t.end() - 5, t.end()), {"Acknowledge: " + kStatusOk, "  > ok", "Send 215*", "Response of command 215: 16*", "Method ended"});
}

// The six totalizer instructions: the code written to totctl, then command 146 once.
struct TotalCase {
    std::u16string method;
    int code;
};
void PrintTo(const TotalCase& c, std::ostream* os) { *os << ToUtf8(c.method); }
class Totalizer : public StatusTest, public ::testing::WithParamInterface<TotalCase> {};
TEST_P(Totalizer, WritesItsCodeAndSendsCommand146Once) {
    const TotalCase& c = GetParam();
    // The script is empty because these methods ask the user nothing, and the whole transcript is
    // compared, so an added prompt or a second send fails the test.
    Lines t = Run(c.method, "");
    ExpectLines(t, {"Method " + ToUtf8(c.method) + ":", "Assign totctl = " + std::to_string(c.code),
                    "Send 146 zov_totalizer_control (totctl=" + std::to_string(c.code) + ") -> 0 No specific error", "Method ended"});
}
INSTANTIATE_TEST_SUITE_P(Instructions, Totalizer,
                         ::testing::Values(TotalCase{u"start_total", 1}, TotalCase{u"stop_total", 2}, TotalCase{u"reset_all_total", 4},
                                           TotalCase{u"reset_mass_total", 8}, TotalCase{u"reset_vol_total", 16},
                                           TotalCase{u"reset_gas_std_vol_total", 9}),
                         ::testing::PrintToStringParamName());

// This is a TEST_F on a parameterized fixture: it runs once, outside the instantiation, and must
// not call GetParam. Code 16 and the unlisted code 3 take the same way: one send, one message and
// no repeat, unlike the reads of command 48.
TEST_F(Totalizer, ANonzeroCodeIsShownOnceEvenACodeTheCommandDoesNotList) {
    for (int code : {16, 3}) {
        Lines t = Run(u"reset_vol_total", "device 146 code " + std::to_string(code) + "\n");
        EXPECT_EQ(Starting(t, "Send 146").size(), 1u);
        EXPECT_EQ(Starting(t, "Response of command 146: " + std::to_string(code) + " ").size(), 1u);
    }
}

TEST_F(Totalizer, AsAnAbortMethodOfAnAbortedRunItStillSendsAndShows) {
    Lines t = Run(u"stop_total", "device 146 code 16\n", /*inAbort=*/true);
    EXPECT_EQ(Starting(t, "Response of command 146: 16 ").size(), 1u);
}

// The status views: one bit of byte 19 (the events' and the discrete output's flags).
struct ViewCase {
    std::u16string method;
    int byte19;
    std::string shown;
};
// The method name alone would not do as a test name, since alarm1_stat occurs four times in the
// table. With the byte added the names differ, for example alarm1_stat_0x01 and alarm1_stat_0xFC.
void PrintTo(const ViewCase& c, std::ostream* os) {
    std::ostringstream byte;
    // setw holds for the next output alone, so it has to come right before the byte; setfill then
    // pads 0x01 to "01".
    byte << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << c.byte19;
    *os << ToUtf8(c.method) << "_0x" << byte.str();
}
class StatusBit : public StatusTest, public ::testing::WithParamInterface<ViewCase> {};
// D21: the events' flags are read in byte 19.
TEST_P(StatusBit, ShowsTheTextOfItsBit) {
    const ViewCase& c = GetParam();
    Lines ack = Calls(c.method, "device 48" + Byte(19, c.byte19) + "\nok\n", {"Acknowledge"});
    ExpectLines(transcript_, {"Method " + ToUtf8(c.method) + ":", "Send 48*", Broken(c.shown), "  > ok", "Method ended"});
    // The whole text goes to the frame, every section opening with CR LF.
    ASSERT_EQ(ack.size(), 1u);
    // The trace shows the control characters escaped, so the CR LF is matched here as backslash
    // sequences, whereas the transcript compared above shows a plain line break. The German
    // section has its own CR LF after the language marker.
    EXPECT_EQ(ack[0].rfind("Acknowledge call \"\\r\\n" + c.shown + "|de|\\r\\n", 0), 0u) << ack[0];
}
// The "No" rows prove that neighbouring bits have no effect: 0xFC sets every bit except the two
// event flags 0x01 and 0x02, and 0xDF every bit except 0x20. With 0x03 both events must read
// "Yes", so one flag does not hide the other.
INSTANTIATE_TEST_SUITE_P(Bits, StatusBit,
                         ::testing::Values(ViewCase{u"alarm1_stat", 0x01, kEv1Yes}, ViewCase{u"alarm2_stat", 0x01, kEv2No},
                                           ViewCase{u"alarm1_stat", 0x03, kEv1Yes}, ViewCase{u"alarm2_stat", 0x03, kEv2Yes},
                                           ViewCase{u"alarm1_stat", 0x02, kEv1No}, ViewCase{u"alarm2_stat", 0x02, kEv2Yes},
                                           ViewCase{u"alarm1_stat", 0xFC, kEv1No}, ViewCase{u"alarm2_stat", 0xFC, kEv2No},
                                           ViewCase{u"do1_stat", 0x20, kDo1Yes}, ViewCase{u"do1_stat", 0xDF, kDo1No}),
                         ::testing::PrintToStringParamName());

// D6: the run then ends through its abort methods.
TEST_F(StatusBit, AFailedReadShowsItsFailureNotAState) {
    for (std::u16string_view method : {u"alarm1_stat", u"alarm2_stat", u"do1_stat"}) {
        SCOPED_TRACE(ToUtf8(method));
        Lines t = Run(method, "device 48 code 16\nok\n");
        // One "Send 48" and one response line are expected: these views do not repeat a failed
        // read, while self_test, view_xmtr_status and the release of the analog output try four
        // times.
        Lines expected = {"Method " + ToUtf8(method) + ":", "Send 48*", "Response of command 48: 16 Access restricted"};
        expected.insert(expected.end(), kFailedThenAbort.begin(), kFailedThenAbort.end());
        ExpectLines(t, expected);
    }
}

// D6: run as an abort method, which no abort ends, a status never read shows the failure and the run
// goes on to its end without asking for an abort.
TEST_F(StatusBit, AsAnAbortMethodAFailedReadShowsItsFailureAndAsksForNoAbort) {
    for (std::u16string_view method : {u"do1_stat", u"zov_leave_analog_fixed_current_mode1"}) {
        SCOPED_TRACE(ToUtf8(method));
        Lines t = Run(method, "device 48 code 16\nok\n", /*inAbort=*/true);
        ExpectLines(Lines(t.end() - 3, t.end()), {kFailed, "  > ok", "Method ended"});
        EXPECT_TRUE(Starting(t, kRequested).empty());
    }
}

using ReleaseAnalogOutput = StatusTest;

// The release of analog output 1: what the device answers and what the user sees.
TEST_F(ReleaseAnalogOutput, ReleasesOnlyAFixedOutputAndRetriesUntilTheDeviceTakesIt) {
    Frame();
    // With no device line for command 48 the status bytes are clear, so the output counts as not
    // fixed: no command 66 is sent and the "ok" answers the note.
    Lines notFixed = Run(u"zov_leave_analog_fixed_current_mode1", "ok\n");
    ExpectLines(notFixed, {"Method zov_leave_analog_fixed_current_mode1:", "Send 48*", kNote, "  > ok", "Method ended"});

    // Bit 0x02 of byte 5 marks the output as fixed. Command 66 gets code 3, then 0; the three "ok"
    // lines answer the delay of each pass and the closing note.
    Lines retried = Run(u"zov_leave_analog_fixed_current_mode1", "device 48" + Byte(5, 0x02) + "\ndevice 66 code 3\ndevice 66 code 0\nok\nok\nok\n");
    // Skips the method's heading and the send of command 48. The order within a refused pass
    // matters: the delay text comes first, then the response message, then the next send.
    ExpectLines(Lines(retried.begin() + 2, retried.end()), {
        "Assign analog_output_code = 1", "Assign mass_flow_analog_value = nan",
        kFix66 + "3 Value was too high", "Delay 3 s: " + kReturningText, "  > ok", "Response of command 66: 3 Value was too high",
        kFix66 + "0 No specific error", "Delay 3 s: " + kReturningText, "  > ok",
        kNote, "  > ok", "Method ended"});

    // Code 11 ends the loop at once, with neither a delay nor a response message, so one "ok" is
    // enough. The comparison starts at index 4, past the heading, the read and the two
    // assignments.
    Lines multidrop = Run(u"zov_leave_analog_fixed_current_mode1", "device 48" + Byte(5, 0x02) + "\ndevice 66 code 11\nok\n");
    ExpectLines(Lines(multidrop.begin() + 4, multidrop.end()), {kFix66 + "11 In multidrop mode", kNote, "  > ok", "Method ended"});
}

TEST_F(ReleaseAnalogOutput, AsAnAbortMethodADeviceThatNeverTakesTheReleaseEndsAfterTheBoundWithTheNote) {
    Frame();
    // The device answers code 6 to every release. The "abort" answers the first delay and must not
    // stop the run, because the method itself runs as an abort method.
    std::string script = "device 48" + Byte(5, 0x02) + "\ndevice 66 code 6\nabort\n";
    // Starts at 1 because the "abort" already answered the first pass: with the nine "ok" lines
    // that makes ten answers for kPassesInAbort delays. The two added below answer the timeout
    // message and the note.
    for (int pass = 1; pass < kPassesInAbort; ++pass) script += "ok\n";
    Lines t = Run(u"zov_leave_analog_fixed_current_mode1", script + "ok\nok\n", /*inAbort=*/true);
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    EXPECT_EQ(Starting(t, "Send 66").size(), size_t(kPassesInAbort));
    // D5: the bound is told, and the run still ends with its note.
    ExpectLines(Lines(t.end() - 5, t.end()), {"Acknowledge: The device did not finish in time", "  > ok", kNote, "  > ok", "Method ended"});
    EXPECT_TRUE(Starting(t, kFailed).empty());
}

TEST_F(ReleaseAnalogOutput, AStatusNeverReadSendsNothingAndDoesNotSayTheLoopMayGoBack) {
    Frame();
    // Code 6 stays on all four reads, so the method cannot know whether the output is fixed and
    // must not send the release on a guess.
    Lines t = Run(u"zov_leave_analog_fixed_current_mode1", "device 48 code 6\nok\n");
    EXPECT_EQ(Starting(t, kRead48).size(), 4u);
    EXPECT_TRUE(Starting(t, "Send 66").empty());
    // D6: nor does it end as a success.
    ExpectLines(Lines(t.end() - long(kFailedThenAbort.size()), t.end()), kFailedThenAbort);
}

// The element index is the value of analog_output_code; the reference writes its place's message.
struct ReleaseReferenceCase {
    const char* name;
    std::vector<items_test::MemberSpec> members;
    // Index at which the collection mass_flow is placed. The method assigns 1 to
    // analog_output_code, so 1 is found and 2 leaves the lookup without an element.
    int16_t element;
    std::string message;  // empty: none
};
void PrintTo(const ReleaseReferenceCase& c, std::ostream* os) { *os << c.name; }
class ReleaseReference : public StatusTest, public ::testing::WithParamInterface<ReleaseReferenceCase> {};
TEST_P(ReleaseReference, WritesTheMessageOfLine2186) {
    const ReleaseReferenceCase& c = GetParam();
    Frame();
    // The frame must exist first, as both calls work on host_. They give dynamic_variables a
    // single element and mass_flow just the members of the row, so the reference fails at the
    // chosen place.
    items_test::StandInArray(*host_, u"dynamic_variables", {{c.element, u"mass_flow"}});
    items_test::StandInCollection(*host_, u"mass_flow", c.members);
    // Byte 5 marks the output as fixed, so the method gets as far as the reference. No user
    // answers are needed because the run stops there with an error.
    Run(u"zov_leave_analog_fixed_current_mode1", "device 48" + Byte(5, 0x02) + "\n");
    Lines messages = MessagesOf("5170Kmeth_r2.dd");
    if (c.message.empty()) {
        EXPECT_TRUE(messages.empty());
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], items_test::SourceFolderMessage(c.message)) << "the whole message, with the source folder";
    }
    // Holds for the row without a message too: a missing element still ends the run with an error,
    // it just writes nothing.
    ASSERT_TRUE(error_) << "nothing is assigned to a variable that does not exist";
}
INSTANTIATE_TEST_SUITE_P(
    Members, ReleaseReference,
    ::testing::Values(
        ReleaseReferenceCase{"MemberMissing", {{u"DIGITAL_VALUE", u"mass_flow_digital_value"}}, 1,
                             "5170Kmeth_r2.dd:2186, 89: reference evaluates to Nothing"},
        ReleaseReferenceCase{"MemberIsNoVariable", {{u"ANALOG_VALUE", u"temperature", ITEM_COLLECTION}}, 1,
                             "5170Kmeth_r2.dd:2186, 89: reference must evaluate to Variable"},
        ReleaseReferenceCase{"NoElementAtTheIndex", {{u"ANALOG_VALUE", u"mass_flow_analog_value"}}, 2, ""}),
    [](const auto& i) { return std::string(i.param.name); });

using AbortAutoZero = StatusTest;

TEST_F(AbortAutoZero, StopsTheZeroingWhateverTheDeviceAnswersThenShowsTheNote) {
    for (const char* code : {"0", "6", "16"}) {
        // The "abort" answers the note and has no effect, as the run is itself an abort method.
        // The expected lines are the same for codes 0, 6 and 16, so an error code leads to no
        // response message and no repeat.
        Lines t = Run(u"abort_auto_zero", std::string("device 184 code ") + code + "\nabort\n", /*inAbort=*/true);
        ExpectLines(t, {"Method abort_auto_zero:", "Send 184*", kNote, "  > abort", "Method ended"});
    }
}

// The notes after an edit: where the error policy stands, and an abort at the note.
struct NoteCase {
    std::u16string method;
    std::string note;
    // True if the note comes first and the two policy calls follow it, false if both policy calls
    // are made before the note.
    bool policyAfter;
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << ToUtf8(c.method); }
class PostEditNote : public StatusTest, public ::testing::WithParamInterface<NoteCase> {};
TEST_P(PostEditNote, ShowsTheNoteWithThePolicyBeforeOrAfterIt) {
    const NoteCase& c = GetParam();
    const std::vector<std::string> members = {"Acknowledge", "SetXmtrStatusAction", "SetResponseAction"};
    Lines calls = Calls(c.method, "ok\n", members);
    ASSERT_EQ(calls.size(), 3u);
    // Three calls are traced, one note and two policy calls, so the note is at index 0 when the
    // policy follows and at index 2 when it comes first.
    EXPECT_EQ(calls[c.policyAfter ? 0 : 2].rfind("Acknowledge call", 0), 0u);
    EXPECT_EQ(transcript_[1], "Acknowledge: " + c.note);

    Lines aborted = Calls(c.method, "abort\n", members);
    // An abort at the note ends the run there: one call if the policy was still to come, all three
    // if it was already set.
    EXPECT_EQ(aborted.size(), c.policyAfter ? 1u : 3u) << "no policy after a note the user aborted at";
    EXPECT_EQ(transcript_.back(), "Method aborted by the user");
}
INSTANTIATE_TEST_SUITE_P(Notes, PostEditNote,
                         ::testing::Values(NoteCase{u"abort_send", kNoteText, false}, NoteCase{u"must_send_pv", kPvNote, false},
                                           NoteCase{u"must_send_sv", kSvNote, false}, NoteCase{u"must_send_fault_level", kFaultLevelNote, true},
                                           NoteCase{u"must_send_units", kUnitsNote, true}, NoteCase{u"must_send_scaling", kScalingNote, true}),
                         ::testing::PrintToStringParamName());

// must_send_tv has abort_send on its list by the time its note appears, so an abort there runs it,
// with its lines indented by two more spaces. must_send_pv, run afterwards, has an empty list.
TEST_F(PostEditNote, TheTvNoteAbortedShowsTheLoopNoteOfAbortSend) {
    Lines t = Run(u"must_send_tv", "abort\nok\n");
    ExpectLines(t, {"Method must_send_tv:", "Acknowledge: " + kTvNote, "  > abort", "Abort: the abort methods run: abort_send",
                    "Abort method abort_send:", "  " + kNote, "    > ok", "Method aborted by the user"});
    Lines pv = Run(u"must_send_pv", "abort\n");
    EXPECT_EQ(pv[3], "Abort: the abort methods run: (none)");
}

TEST_F(PostEditNote, AbortSendAsAnAbortMethodIgnoresAnAbortAtItsNote) {
    Lines t = Run(u"abort_send", "abort\n", /*inAbort=*/true);
    ExpectLines(t, {"Method abort_send:", kNote, "  > abort", "Method ended"});
}

TEST_F(PostEditNote, TheEventNoteShowsNothingAndLeavesAbortSendOnTheList) {
    // Acknowledge and Aborted are watched as well, so a note shown or an abort queried would push
    // the count above the five calls expected.
    Lines calls = Calls(u"must_send_event_var", "", {"AddAbortMethod", "SetXmtrStatusAction", "SetXmtrResponseAction", "SetStatusAction",
                                                    "SetResponseAction", "Aborted", "Acknowledge"});
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "AddAbortMethod call \"abort_send\"");
    EXPECT_EQ(calls[4].rfind("SetResponseAction", 0), 0u);
    // The list is read after the run has ended: abort_send must still be on it.
    EXPECT_EQ(session_->CurrentRun()->abortList->Elements().size(), 1u);
}

TEST_F(PostEditNote, TheLongestNoteReachesTheUserWhole) {
    // The French section of the fault-level note, 153 characters with its marker, in its 160-byte buffer.
    const std::string french = "|fr|NOTE-Si l'on choisi Valeur haute ou Valeur basse, il faut configurer le niveau de défaut avant d'envoyer le mode d'indication de défaut à l'appareil.";
    Lines t = Run(u"must_send_fault_level", "ok\n", false, "fr");
    // The user sees the section without its marker, so the four characters of "|fr|" are dropped
    // from the expected text.
    EXPECT_EQ(t[1], "Acknowledge: " + french.substr(4));
}

// D9: device texts stay verbatim, a lost character included.
TEST_F(PostEditNote, TheGermanUnitsNoteKeepsItsOddCharacter) {
    Lines calls = Calls(u"must_send_units", "ok\n", {"GetLanguageText"});
    ASSERT_EQ(calls.size(), 1u);
    const std::string german = kUnitsGermanStart + "\xC2\x81" + kUnitsGermanEnd;
    // The trace holds strings in JSON form, so the expected text is passed through the same
    // encoding. dump adds a quote at both ends; starting at 1 and taking german.size() bytes
    // removes them, which works because nothing in this text is lengthened by escaping.
    EXPECT_NE(calls[0].find(nlohmann::json(german).dump().substr(1, german.size())), std::string::npos) << calls[0];
}

}  // namespace
}  // namespace status_methods_test
}  // namespace qz::methods_test
