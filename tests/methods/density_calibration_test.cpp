// The density calibration at point A: its normal path, a rejected calibration with both choices,
// a failed status read, and an abort before and after its abort method is on the list.
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace density_calibration_test {
namespace {

constexpr const char* kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";
constexpr const char* kNote = "Acknowledge: NOTE-Loop may be returned to automatic control";
constexpr const char* kStatusRead = "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 5=0x";
// Commands 185 and 198 answer as the script says.
constexpr const char* kDevice = "device 185 code 0\ndevice 198 code 0\n";

class DensityCalibration : public MethodTest {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        Frame({{u"D1", Variant::R4(0.0012f)}});
    }
};

TEST_F(DensityCalibration, CalibratesPointAWithTheDensityOfD1) {
    Lines t = Run(u"dencal_a", std::string(kDevice) + "device 48 byte 5=0x10\ndevice 48 byte 5=0x18\ndevice 48 byte 5=0x08\n"
                                                      "ok\nok\nok\nok\nok\nok\n");
    ExpectLines(t, {
        "Method dencal_a:",
        kWarning, "  > ok",
        "Assign density_for_cal = 0.0012 (from D1)",
        "Assign point_code = 1",
        "Edit density_for_cal: Enter Density (now 0.0012)", "  > ok",
        "Acknowledge: Perform calibration?", "  > ok",
        "Send 185*",
        "Message: Calibration in Progress...", "  > ok",
        // Polled without pause while bit 0x10 of byte 5 is set; other bits do not matter.
        std::string(kStatusRead) + "10",
        std::string(kStatusRead) + "18",
        std::string(kStatusRead) + "08",
        "Send 198*",
        "Acknowledge: Density Calibration Complete", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
    EXPECT_EQ(Value(u"point_code"), Variant::I2(1));
}

TEST_F(DensityCalibration, FixAndRetryOffersD1AgainAndSendsAgain) {
    Lines t = Run(u"dencal_a", "device 185 code 9\ndevice 185 code 0\ndevice 198 code 0\n"
                               "ok\nvalue 0.5\nok\nchoose 1\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(t[7], "Assign density_for_cal = 0.5");
    ExpectLines(Lines(t.begin() + 10, t.end()), {
        "Send 185*",
        "Response of command 185: 9 Density for calibration out of range",
        "Select: A problem was detected [0 Abort; 1 Fix and Retry]", "  > choose 1",
        "Assign density_for_cal = 0.0012 (from D1)",
        "Edit density_for_cal: Enter Density (now 0.0012)", "  > ok",
        "Acknowledge: Perform calibration?", "  > ok",
        "Send 185*",
        "Message: Calibration in Progress...", "  > ok",
        "...",
    });
    EXPECT_EQ(Starting(t, "Send 185").size(), 2u);
}

TEST_F(DensityCalibration, AbortAfterARejectionReadsTheConstantsBackAndEnds) {
    Lines t = Run(u"dencal_a", "device 185 code 9\ndevice 198 code 0\nok\nok\nok\nchoose 0\nok\n");
    ExpectLines(Lines(t.begin() + 12, t.end()), {
        "  > choose 0",
        "Send 198*",
        kNote, "  > ok",
        "Method ended",
    });
    EXPECT_TRUE(Starting(t, "Send 48").empty()) << "no polling";
    EXPECT_TRUE(Starting(t, "Abort").empty()) << "abort_send does not run";
}

TEST_F(DensityCalibration, AFailedStatusReadIsNoCompletion) {
    Lines t = Run(u"dencal_a", std::string(kDevice) + "device 48 code 16\nok\nok\nok\nok\nok\n");
    ExpectLines(Lines(t.end() - 6, t.end()), {
        "Send 48 read_additional_transmitter_status -> 16 Access restricted",
        "Send 198*",
        "Response of command 48: 16 Access restricted",
        kNote, "  > ok",
        "Method ended",
    });
}

TEST_F(DensityCalibration, AnAbortRunsAbortSendOnlyOnceItIsOnTheList) {
    Lines atWarning = Run(u"dencal_a", "abort\n");
    EXPECT_EQ(atWarning[3], "Abort: the abort methods run: (none)");
    Lines whilePolling = Run(u"dencal_a", std::string(kDevice) + "device 48 byte 5=0x10\nok\nok\nok\nabort\n");
    EXPECT_EQ(whilePolling[whilePolling.size() - 2], "Abort: the abort methods run: abort_send");
    EXPECT_TRUE(Starting(whilePolling, "Send 198").empty());
}

}  // namespace
}  // namespace density_calibration_test
}  // namespace qz::methods_test
