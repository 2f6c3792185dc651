// The temperature calibrations: the offset and the slope with a device that accepts, a device that
// does not implement the calibration command, a rejection followed by "Fix and Retry", the way of
// each answer to the list after a rejection, and aborts before and after abort_send is on the list.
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
const std::string kReadBack = "Send 175 read_temperature_cal_factor -> 0*";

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

// The lines of a run up to the first calibration command: the warning, the reference (starting at
// the reading of 21.5) entered as given, the confirmation.
Lines Opening(const Calibration& c, const std::string& entered) {
    return {
        "Method " + ToUtf8(c.method) + ":",
        kWarning, "  > ok",
        "Assign temp_for_cal = 21.5 (from temp_digital_value)",
        "Edit temp_for_cal: " + c.prompt + "*", "  > value " + entered,
        "Assign temp_for_cal = " + entered,
        kConfirm, "  > ok",
    };
}
// The lines of "Fix and Retry": the reference starts at the reading again and is kept, then the
// confirmation.
Lines ReferenceAgain(const std::string& prompt) {
    return {
        "Assign temp_for_cal = 21.5 (from temp_digital_value)",
        "Edit temp_for_cal: " + prompt + "*", "  > ok",
        kConfirm, "  > ok",
    };
}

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
        Lines expected = Opening(c, "20.25");
        expected.insert(expected.end(), {"Send " + command + " -> 0", kReadBack, c.complete, "  > ok", kNote, "  > ok", "Method ended"});
        ExpectLines(t, expected);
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
    Lines expected = {"Send 247 -> 9", "Response of command 247: 9*", kProblem, "  > choose 1"};
    const Lines again = ReferenceAgain(kOffsetPrompt);
    expected.insert(expected.end(), again.begin(), again.end());
    expected.insert(expected.end(), {"Send 247 -> 0", "Send 175*", kOffsetComplete, "  > ok", kNote, "  > ok", "Method ended"});
    ExpectLines(Lines(t.begin() + 9, t.end()), expected);
}

// The ways out of "A problem was detected": option 0 ("Abort") reads the factor back, shows the loop
// note and ends the run without abort_send; every other index ("Fix and Retry"), and a list left
// without a choice (it answers -1), offers the reading again, asks for confirmation and sends the
// calibration command again. Each row is the answers at the lists of successive refusals; the device
// refuses as often as there are answers, then accepts, and each refused code takes the same ways.
enum class Way { Abort, FixAndRetry };
struct ProblemAnswer {
    const char* answer;
    Way way;
};
struct ProblemCase {
    const char* name;
    std::vector<ProblemAnswer> answers;
};
const ProblemCase kProblemCases[] = {
    {"the first option", {{"choose 0", Way::Abort}}},
    {"the last option", {{"choose 1", Way::FixAndRetry}}},
    {"no option", {{"cancel", Way::FixAndRetry}}},
    {"no option, then the first", {{"cancel", Way::FixAndRetry}, {"choose 0", Way::Abort}}},
    {"the last option, then no option", {{"choose 1", Way::FixAndRetry}, {"cancel", Way::FixAndRetry}}},
};
// The code next to 0, the code of a command the device does not implement, and the top of the byte.
const int kRefusedCodes[] = {1, 64, 255};

TEST_F(TemperatureCalibration, EachAnswerAfterARefusalTakesItsOwnWay) {
    for (const Calibration& c : kCalibrations)
        for (int code : kRefusedCodes)
            for (const ProblemCase& p : kProblemCases) {
                SCOPED_TRACE(ToUtf8(c.method) + " refused with " + std::to_string(code) + ", answering " + p.name);
                Frame({{u"temp_digital_value", Variant::R4(21.5f)}});
                const std::string command = std::to_string(c.command);
                std::string script;
                for (size_t i = 0; i < p.answers.size(); ++i) script += "device " + command + " code " + std::to_string(code) + "\n";
                script += "device " + command + " code 0\nok\nvalue 30\nok\n";
                Lines expected = Opening(c, "30");
                float reference = 30.0f;
                Way last = Way::FixAndRetry;
                for (const ProblemAnswer& a : p.answers) {
                    expected.insert(expected.end(), {
                        "Send " + command + " -> " + std::to_string(code) + "*",
                        "Response of command " + command + ": " + std::to_string(code) + " *",
                        kProblem, std::string("  > ") + a.answer,
                    });
                    script += a.answer + std::string("\n");
                    last = a.way;
                    if (a.way == Way::Abort) break;
                    const Lines again = ReferenceAgain(c.prompt);
                    expected.insert(expected.end(), again.begin(), again.end());
                    script += "ok\nok\n";
                    reference = 21.5f;
                }
                if (last == Way::FixAndRetry) {
                    expected.insert(expected.end(), {"Send " + command + " -> 0", kReadBack, c.complete, "  > ok"});
                    script += "ok\n";
                } else {
                    expected.push_back(kReadBack);
                }
                expected.insert(expected.end(), {kNote, "  > ok", "Method ended"});
                script += "ok\n";

                Lines t = Run(c.method, script);
                ExpectLines(t, expected);
                EXPECT_FALSE(error_);
                EXPECT_FALSE(session_->CurrentRun()->aborted);
                EXPECT_EQ(Value(u"temp_for_cal"), Variant::R4(reference));
            }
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
