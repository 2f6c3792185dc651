// The sensor type setup: each choice and the code it writes, a refused write, a failed read of the
// static data before the write, and a run as an abort method.
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace sensor_setup_test {
namespace {

const std::string kPrompt = "Select: " "Sensor type:" " [0 Velta; 1 Other]";
const std::string kDeviceError = "Delay 2 s: " "Aborting due to field device error";
const Lines kAborted = {"Abort requested by the method", "Abort: the abort methods run: (none)", "Method ended through its abort methods"};

class SensorSetup : public MethodTest {};

// The options stand in the reverse order of the codes.
TEST_F(SensorSetup, EachChoiceWritesItsCodeBetweenTwoReads) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}};
    for (const auto& [choice, code] : cases) {
        SCOPED_TRACE(choice);
        Frame({{u"sens_type_code", Variant::I2(int16_t(7))}});
        Lines t = Run(u"sensor_setup_meth", "device 128 code 0\ndevice 129 code 0\nchoose " + std::to_string(choice) + "\n");
        ExpectLines(t, {
            "Method sensor_setup_meth:",
            "Send 128*",
            kPrompt, "  > choose " + std::to_string(choice),
            "Assign sens_type_code = " + std::to_string(code),
            "Send 129*",
            "Send 128*",
            "Method ended",
        });
        EXPECT_EQ(Value(u"sens_type_code"), Variant::I2(int16_t(code)));
    }
}

// A refused write: its text, the abort message, the abort; no read-back.
TEST_F(SensorSetup, ARefusedWriteAbortsWithoutReadingBack) {
    Lines t = Run(u"sensor_setup_meth", "device 128 code 0\ndevice 129 code 12\nchoose 0\nok\n");
    Lines tail = {"Send 129*", "Response of command 129: 12*", kDeviceError, "  > ok"};
    tail.insert(tail.end(), kAborted.begin(), kAborted.end());
    ASSERT_GE(t.size(), tail.size());
    ExpectLines(Lines(t.end() - tail.size(), t.end()), tail);
    EXPECT_EQ(Starting(t, "Send 128").size(), 1u);
    EXPECT_NE(Starting(t, "Send 129")[0].find(" -> 12"), std::string::npos);
}

// D7: the write sends back the static data the first read brings: when that read fails, the run shows
// the failure and aborts before anything is asked or written.
TEST_F(SensorSetup, AFailedReadIsShownAndNothingIsWritten) {
    Frame({{u"sens_type_code", Variant::I2(int16_t(0))}});
    Lines t = Run(u"sensor_setup_meth", "device 128 code 6\nok\n");
    Lines expected = {"Method sensor_setup_meth:", "Send 128*", "Response of command 128: 6*", kDeviceError, "  > ok"};
    expected.insert(expected.end(), kAborted.begin(), kAborted.end());
    ExpectLines(t, expected);
    EXPECT_NE(t[1].find(" -> 6"), std::string::npos);
    EXPECT_EQ(Value(u"sens_type_code"), Variant::I2(int16_t(0)));
}

// An abort at the selection ends the run before anything is assigned or written.
TEST_F(SensorSetup, AnAbortAtTheSelectionWritesNothing) {
    Frame({{u"sens_type_code", Variant::I2(int16_t(0))}});
    Lines t = Run(u"sensor_setup_meth", "device 128 code 0\nabort\n");
    EXPECT_TRUE(Starting(t, "Send 129").empty());
    EXPECT_TRUE(Starting(t, "Assign").empty());
    EXPECT_EQ(t.back(), "Method aborted by the user");
}

// As an abort method the run goes on after a refused write and reads the data back.
TEST_F(SensorSetup, AsAnAbortMethodARefusedWriteStillReadsBack) {
    Lines t = Run(u"sensor_setup_meth", "device 128 code 0\ndevice 129 code 9\nchoose 1\nok\n", true);
    ExpectLines(Lines(t.end() - 6, t.end()), {
        "Response of command 129: 9*", kDeviceError, "  > ok",
        "Abort requested by the method",
        "Send 128*",
        "Method ended",
    });
}

struct StepCase {
    int64_t abortAt;  // the interacting call during which the user aborts
    size_t sends;     // commands sent by then (a send under way goes out)
    bool assigned;    // sens_type_code assigned by then
    bool shown;       // the write's refusal shown by then
};

// Read, selection, the write that the device refuses, the refusal's text: an abort during each
// ends the run there. An abort during the selection comes before the assignment; one during the
// write leaves its code untested; none reads back.
TEST_F(SensorSetup, AnAbortDuringEachStepEndsTheRunThere) {
    const StepCase cases[] = {{1, 1, false, false}, {2, 1, false, false}, {3, 2, true, false}, {4, 2, true, true}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.abortAt);
        Frame();
        Lines t = RunAborting(u"sensor_setup_meth", "device 128 code 0\ndevice 129 code 12\nchoose 1\n", c.abortAt);
        EXPECT_EQ(Starting(t, "Send").size(), c.sends);
        EXPECT_EQ(Starting(t, "Assign sens_type_code").size(), c.assigned ? 1u : 0u);
        EXPECT_EQ(Starting(t, "Response of command 129").size(), c.shown ? 1u : 0u);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[t.size() - 2], "Abort: the abort methods run: (none)");
        EXPECT_EQ(t.back(), "Method aborted by the user");
    }
}

}  // namespace
}  // namespace sensor_setup_test
}  // namespace qz::methods_test
