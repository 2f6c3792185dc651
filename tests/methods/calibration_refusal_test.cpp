// The calibrations refused at their start: each code their command is refused with, and each answer to
// "A problem was detected" after it, take the way of the method's steps.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace calibration_refusal_test {
namespace {

const std::string kOk = "  > ok";
const std::string kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";
const std::string kPerform = "Acknowledge: Perform calibration?";
const std::string kProblem = "Select: A problem was detected [0 Abort; 1 Fix and Retry]";
const Lines kEnd = {"Acknowledge: NOTE-Loop may be returned to automatic control", kOk, "Method ended"};

// One calibration: its command, the codes the command defines as refusals, and the lines of its run
// around a refusal with the user taking every default (a line ending in '*' as ExpectLines takes it).
struct Calibration {
    const char16_t* method;
    int command;
    std::vector<int> refusals;  // besides 64, which a device answers any command it lacks with
    Lines opening;   // after the loop warning, up to the command
    Lines again;     // what "Fix and Retry" does before the command goes out again
    Lines accepted;  // after the accepted command, to the end
    Lines givingUp;  // after "Abort", to the end
};
void PrintTo(const Calibration& c, std::ostream* os) { *os << ToUtf8(c.method); }

Calibration Zero() {
    return {u"zov_auto_zero", 52, {2, 5, 6, 7, 9, 10, 16},
            {"Acknowledge: Flow must be zero\n\nPerform calibration?", kOk, "Assign transmitter_variable_code = 0"},
            {},  // the command goes out again at once
            // One pass while the device reports no zeroing in progress, then the read that decides.
            Join({{"Send 48 *", "Send 179 *", "Delay 2 s: Calibration in Progress\n*", kOk, "Send 48 *",
                   "Acknowledge: Auto Zero Complete\n*", kOk},
                  kEnd}),
            kEnd};
}

// A density calibration: the variable its command sends and the constant it is copied from (as the
// transcript shows the copy), the point code it sets, the prompt after the first entry and after each
// corrected one, and the read-back.
Calibration Density(const char16_t* method, int command, std::vector<int> refusals, const std::string& density, const std::string& from,
                    const Lines& point, const Lines& confirmation, const Lines& confirmationAgain, const Lines& readBack) {
    const std::string copy = "Assign " + density + " = " + from;
    const std::string edit = "Edit " + density + ": Enter Density*";
    return {method, command, std::move(refusals), Join({{copy}, point, {edit, kOk}, confirmation}), Join({{copy, edit, kOk}, confirmationAgain}),
            // The device reports no calibration in progress at the first status read.
            Join({{"Message: Calibration in Progress...", kOk, "Send 48 *"}, readBack, {"Acknowledge: Density Calibration Complete", kOk}, kEnd}),
            Join({readBack, kEnd})};
}
Calibration AtPoint(const char16_t* method, int point, const std::string& from, int readBack) {
    const Lines confirmation = {kPerform, kOk};
    return Density(method, 185, {2, 5, 6, 7, 9, 16}, "density_for_cal", from, {"Assign point_code = " + std::to_string(point)}, confirmation,
                   confirmation, {"Send " + std::to_string(readBack) + " *"});
}
Calibration Flowing() {
    return Density(u"dencal_fd", 187, {5, 6, 7, 9, 16}, "densityfd_for_cal", "0.9982 (from D2)", {},
                   {"Acknowledge: NOTE: Flow rate must be greater than 50% of the nominal flow for the meter.", kOk}, {}, {});
}

// The temperature calibrations' commands have no definition, so the device refuses them with every code
// but 0 (and answers them with 64 itself): they take the codes the other calibration commands define.
const std::vector<int> kUndefinedRefusals = {2, 5, 6, 7, 9, 10, 16};

Calibration Temperature(const char16_t* method, int command, const std::string& prompt, const std::string& complete) {
    // The reference starts at the reading each time it is asked for.
    const Lines reference = {"Assign temp_for_cal = 21.5 (from temp_digital_value)", "Edit temp_for_cal: " + prompt + "\n*", kOk, kPerform, kOk};
    return {method, command, kUndefinedRefusals, reference, reference, Join({{"Send 175 *", "Acknowledge: " + complete, kOk}, kEnd}),
            Join({{"Send 175 *"}, kEnd})};
}

const Calibration kCalibrations[] = {
    Zero(),
    AtPoint(u"dencal_a", 1, "0.0012 (from D1)", 198),
    AtPoint(u"dencal_b", 2, "0.9982 (from D2)", 198),
    AtPoint(u"dencal_c", 3, "0.7 (from D3)", 190),
    AtPoint(u"dencal_d", 4, "1.25 (from D4)", 190),
    Flowing(),
    Temperature(u"temp_offset_cal", 247, "Offset Calibration", "Temperature Offset Calibration Complete"),
    Temperature(u"temp_slope_cal", 248, "Slope Calibration", "Temperature Slope Calibration Complete"),
};

// The codes a calibration's command is refused with in its runs: those of its row, and 64.
std::vector<int> Refusals(const Calibration& c) {
    std::vector<int> codes = c.refusals;
    codes.push_back(kCommandNotImplemented);
    return codes;
}

// The user's answers: the ones the lines show, in order.
std::string Answers(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines)
        if (l.rfind("  > ", 0) == 0) out += l.substr(4) + "\n";
    return out;
}

class CalibrationRefusal : public MethodTest, public ::testing::WithParamInterface<Calibration> {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        Frame({{u"D1", Variant::R4(0.0012f)}, {u"D2", Variant::R4(0.9982f)}, {u"D3", Variant::R4(0.7f)}, {u"D4", Variant::R4(1.25f)},
               {u"temp_digital_value", Variant::R4(21.5f)}});
    }
};

// Every code the device refuses the command with and shows a text for is tested, and the device
// accepts no code tested.
TEST_P(CalibrationRefusal, EveryCodeTheDeviceShowsForARefusalIsTested) {
    const Calibration& c = GetParam();
    MakeDevice();
    for (int code = 1; code < 256; ++code) {
        SCOPED_TRACE(code);
        const bool tested = std::ranges::count(Refusals(c), code) > 0;
        EXPECT_FALSE(tested && device_->Accepted(c.command, code)) << "the device accepts a code tested";
        EXPECT_FALSE(!tested && !device_->Accepted(c.command, code) && !device_->ResponseText(c.command, code).empty()) << "not tested";
    }
}

// Refused once with the code, then accepted: "Abort" (option 0) gives up without sending the command
// again; "Fix and Retry" (option 1) and leaving the list (-1) redo what comes before the command,
// send it again and go on to the calibration's end.
TEST_P(CalibrationRefusal, EachCodeAndEachAnswerTakeTheWayOfTheSteps) {
    const Calibration& c = GetParam();
    const std::string command = std::to_string(c.command);
    for (int code : Refusals(c))
        for (const std::string answer : {"choose 0", "choose 1", "cancel"}) {
            SCOPED_TRACE("refused with " + std::to_string(code) + ", answering " + answer);
            const Lines expected = Join({
                {"Method " + ToUtf8(c.method) + ":", kWarning, kOk},
                c.opening,
                {"Send " + command + " *", "Response of command " + command + ": " + std::to_string(code) + " *", kProblem, "  > " + answer},
                answer == "choose 0" ? c.givingUp : Join({c.again, {"Send " + command + " *"}, c.accepted}),
            });
            Lines t = Run(c.method, "device " + command + " code " + std::to_string(code) + "\ndevice " + command + " code 0\n" + Answers(expected));
            ExpectLines(t, expected);
            EXPECT_FALSE(error_);
        }
}

INSTANTIATE_TEST_SUITE_P(Calibrations, CalibrationRefusal, ::testing::ValuesIn(kCalibrations),
                         [](const auto& i) { return ToUtf8(i.param.method); });

}  // namespace
}  // namespace calibration_refusal_test
}  // namespace qz::methods_test
