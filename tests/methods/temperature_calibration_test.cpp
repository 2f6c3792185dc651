// The temperature calibrations: the offset and the slope with a device that accepts, a device that
// does not implement the calibration command, a rejection followed by "Fix and Retry", and aborts
// before and after abort_send is on the list.
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace temperature_calibration_test {
namespace {

const std::string kWarning = "Acknowledge: " "WARN-Loop should be removed from automatic control";
const std::string kNote = "Acknowledge: " "NOTE-Loop may be returned to automatic control";
const std::string kConfirm = "Acknowledge: " "Perform calibration?";
const std::string kProblem = "Select: " "A problem was detected" " [0 Abort; 1 Fix and Retry]";
const std::string kOffsetComplete = "Acknowledge: " "Temperature Offset Calibration Complete";
const std::string kSlopeComplete = "Acknowledge: " "Temperature Slope Calibration Complete";
// The first line of the reference prompt; its second names the temperature unit.
const std::string kOffsetPrompt = "Offset Calibration";
const std::string kSlopePrompt = "Slope Calibration";

struct Calibration {
    const char16_t* method;
    int command;
    std::string prompt;
    std::string complete;
};
const Calibration kCalibrations[] = {
    {u"temp_offset_cal", 247, kOffsetPrompt, kOffsetComplete},
    {u"temp_slope_cal", 248, kSlopePrompt, kSlopeComplete},
};

class TemperatureCalibration : public MethodTest {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        Frame({{u"temp_digital_value", Variant::R4(21.5f)}});
    }
};

TEST_F(TemperatureCalibration, AnAcceptedCalibrationReadsTheFactorBackAndCompletes) {
    for (const Calibration& c : kCalibrations) {
        SCOPED_TRACE(ToUtf8(c.method));
        Frame({{u"temp_digital_value", Variant::R4(21.5f)}});
        const std::string command = std::to_string(c.command);
        Lines t = Run(c.method, "device " + command + " code 0\nok\nvalue 20.25\nok\nok\nok\n");
        ExpectLines(t, {
            "Method " + ToUtf8(c.method) + ":",
            kWarning, "  > ok",
            "Assign temp_for_cal = 21.5 (from temp_digital_value)",
            "Edit temp_for_cal: " + c.prompt + "*", "  > value 20.25",
            "Assign temp_for_cal = 20.25",
            kConfirm, "  > ok",
            "Send " + command + " -> 0",
            "Send 175 read_temperature_cal_factor -> 0*",
            c.complete, "  > ok",
            kNote, "  > ok",
            "Method ended",
        });
        // The unit's placeholder is filled from var_id.
        EXPECT_NE(t[4].find("Enter Temp in "), std::string::npos) << t[4];
        EXPECT_EQ(t[4].find("%{0}"), std::string::npos) << t[4];
    }
}

// The unit's placeholder shows the text of the unit's entry in the prompt's language, not its code.
TEST_F(TemperatureCalibration, TheUnitPlaceholderShowsTheEntryTextInThePromptsLanguage) {
    struct Case {
        const char* language;
        std::string line;
    };
    const Case cases[] = {
        {"en", "Edit temp_for_cal: Offset Calibration\nEnter Temp in degC"},
        {"fr", "Edit temp_for_cal: Etalon. du décalage\nEntrer la temp. en °C"},
        {"kt", "Edit temp_for_cal: Offset Calibration\nEnter Temp in degC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Frame({{u"temp_digital_value", Variant::R4(21.5f)}, {u"temp_digital_units", Variant::I2(32)}});
        Lines t = Run(u"temp_offset_cal", "ok\nabort\nok\n", false, c.language);
        ASSERT_GT(t.size(), 4u);
        EXPECT_EQ(t[4].substr(0, t[4].find(" (now")), c.line);
    }
}

// A device without the calibration command answers it as not implemented: the run shows the
// failure and never reports a completed calibration.
TEST_F(TemperatureCalibration, ACommandTheDeviceDoesNotImplementIsAFailure) {
    for (const Calibration& c : kCalibrations) {
        SCOPED_TRACE(ToUtf8(c.method));
        const std::string command = std::to_string(c.command);
        Lines t = Run(c.method, "ok\nok\nok\nchoose 0\nok\n");
        ExpectLines(Lines(t.begin() + 8, t.end()), {
            "Send " + command + " -> 64*",
            "Response of command " + command + ": 64 Command not implemented",
            kProblem, "  > choose 0",
            "Send 175*",
            kNote, "  > ok",
            "Method ended",
        });
        EXPECT_TRUE(Starting(t, c.complete).empty());
    }
}

// "Fix and Retry" offers the current reading again, not the entry the device refused.
TEST_F(TemperatureCalibration, FixAndRetryStartsFromTheReadingAgain) {
    Lines t = Run(u"temp_offset_cal", "device 247 code 9\ndevice 247 code 0\nok\nvalue 30\nok\nchoose 1\nok\nok\nok\nok\n");
    ExpectLines(Lines(t.begin() + 9, t.end()), {
        "Send 247 -> 9",
        "Response of command 247: 9*",
        kProblem, "  > choose 1",
        "Assign temp_for_cal = 21.5 (from temp_digital_value)",
        "Edit temp_for_cal: " + kOffsetPrompt + "*", "  > ok",
        kConfirm, "  > ok",
        "Send 247 -> 0",
        "Send 175*",
        kOffsetComplete, "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
}

// abort_send joins the list right after the loop warning: an abort there runs nothing and leaves
// the reference alone; a later abort runs abort_send and sends nothing more.
TEST_F(TemperatureCalibration, AnAbortRunsAbortSendOnlyAfterTheWarning) {
    Frame({{u"temp_digital_value", Variant::R4(21.5f)}, {u"temp_for_cal", Variant::R4(3.0f)}});
    Lines atWarning = Run(u"temp_slope_cal", "abort\n");
    EXPECT_EQ(atWarning[3], "Abort: the abort methods run: (none)");
    EXPECT_TRUE(Starting(atWarning, "Send").empty());
    EXPECT_EQ(Value(u"temp_for_cal"), Variant::R4(3.0f));
    Lines atConfirmation = Run(u"temp_slope_cal", "ok\nok\nabort\nok\n");
    EXPECT_EQ(Starting(atConfirmation, "Abort: the abort methods run:"), Lines{"Abort: the abort methods run: abort_send"});
    EXPECT_TRUE(Starting(atConfirmation, "Send").empty());
}

// Warning, unit id, reference, confirmation, calibration, read-back, completion, note: an abort
// during the warning runs no abort method, an abort during any later call runs abort_send once
// and nothing more is sent.
TEST_F(TemperatureCalibration, AnAbortDuringEachStepRunsAbortSendFromTheSecondOn) {
    const size_t sendsBy[] = {0, 0, 0, 0, 0, 1, 2, 2, 2};  // by interacting call 1 to 8
    for (int64_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Frame({{u"temp_digital_value", Variant::R4(21.5f)}});
        Lines t = RunAborting(u"temp_offset_cal", "device 247 code 0\nok\nok\nok\nok\nok\nok\nok\nok\n", n);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(Starting(t, "Abort: the abort methods run:"),
                  Lines{n == 1 ? "Abort: the abort methods run: (none)" : "Abort: the abort methods run: abort_send"});
        EXPECT_EQ(t.back(), "Method aborted by the user");
        EXPECT_EQ(Starting(t, "Send").size(), sendsBy[n]);
    }
}

}  // namespace
}  // namespace temperature_calibration_test
}  // namespace qz::methods_test
