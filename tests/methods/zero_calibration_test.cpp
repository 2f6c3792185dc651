// The auto zero: its normal path, a rejected start, the device's failure reasons, a failed final
// status read, and aborts at its prompts.
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace zero_calibration_test {
namespace {

// These tests run the method zov_auto_zero against a script and compare the transcript it leaves.
// In a script, "ok", "abort" and "choose n" answer the prompts in the order they come, while
// "device" lines set variables or give the replies to a command. Replies to one command are used
// in turn, and the last one keeps answering, so the number of "device 48" lines decides how long
// the method polls. A run goes from the warning and confirmation through command 52, the polling
// loop and a final status read to the result and the loop note.
constexpr const char* kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";
constexpr const char* kConfirmation = "Acknowledge: Flow must be zero\n\nPerform calibration?";
constexpr const char* kNote = "Acknowledge: NOTE-Loop may be returned to automatic control";
constexpr const char* kStatusInProgress = "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 5=0x10";
// The spacing is part of the text compared. The numbers are those SetUp gives rt_zero and
// rt_sigma.
constexpr const char* kProgress = "Delay 2 s: Calibration in Progress\nZero:  0.25\nStd dev:   0.50";

class ZeroCalibration : public MethodTest {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        // 0.25 and 0.5 are exact in binary floating point, so the texts expected do not hang on
        // rounding.
        Frame({{u"rt_zero", Variant::R4(0.25f)}, {u"rt_sigma", Variant::R4(0.5f)}});
    }
};

TEST_F(ZeroCalibration, PollsWhileTheDeviceCalibratesThenShowsTheNewZero) {
    // The first reply to command 48 keeps the loop going and the second ends it, but only after
    // that pass has shown its progress too. Hence two progress prompts, and four closing oks: two
    // for progress, one for the result, one for the note.
    Lines t = Run(u"zov_auto_zero",
                  "ok\nok\n"
                  "# the zero and its deviation that command 179 brings\n"
                  "device set rt_zero=0.25\ndevice set rt_sigma=0.5\n"
                  "device 48 byte 5=0x10\ndevice 48 byte 5=0x00 byte 1=0x20\n"
                  "ok\nok\nok\nok\n");
    ExpectLines(t, {
        "Method zov_auto_zero:",
        kWarning, "  > ok",
        kConfirmation, "  > ok",
        "Assign transmitter_variable_code = 0",
        "Send 52 set_transmitter_variable_zero (transmitter_variable_code=0) -> 0 No specific error",
        kStatusInProgress,
        "Send 179*",
        kProgress, "  > ok",
        "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 1=0x20, byte 5=0x00",
        "Send 179*",
        kProgress, "  > ok",
        // The result comes from a fresh read after the loop; bit 0x20 alone is no failure.
        "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 1=0x20, byte 5=0x00",
        "Acknowledge: Auto Zero Complete\nZero:  0.25\nStd dev:   0.50", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
    EXPECT_FALSE(error_);
}

TEST_F(ZeroCalibration, ARejectedStartIsShownAndRetriedAtTheUsersChoice) {
    // Command 52 is refused twice, and each "choose 1" sends it again. The last three oks answer
    // one progress prompt, the result and the note.
    Lines t = Run(u"zov_auto_zero",
                  "ok\nok\n"
                  "device 52 code 16\ndevice 52 code 16\ndevice 52 code 0\n"
                  "choose 1\nchoose 1\nok\nok\nok\n");
    const std::string send = "Send 52 set_transmitter_variable_zero (transmitter_variable_code=0) -> ";
    EXPECT_EQ(Starting(t, "Send 52"), (Lines{send + "16 Access restricted", send + "16 Access restricted", send + "0 No specific error"}));
    EXPECT_EQ(Starting(t, "Response of command 52"), Lines(2, "Response of command 52: 16 Access restricted"));
    EXPECT_EQ(Starting(t, "Select:"), Lines(2, "Select: A problem was detected [0 Abort; 1 Fix and Retry]"));
    EXPECT_EQ(Value(u"transmitter_variable_code"), Variant::I2(0));
    // The note is third from the end, before its "  > ok" and "Method ended".
    EXPECT_EQ(t[t.size() - 3], kNote);
}

TEST_F(ZeroCalibration, AbortAfterARejectedStartShowsTheNoteAndStopsNothing) {
    Lines t = Run(u"zov_auto_zero", "ok\nok\ndevice 52 code 7\nchoose 0\nok\n");
    // The whole transcript is listed, so a command 184 or an abort list run here would fail the
    // test.
    ExpectLines(t, {
        "Method zov_auto_zero:", kWarning, "  > ok", kConfirmation, "  > ok",
        "Assign transmitter_variable_code = 0",
        "Send 52 set_transmitter_variable_zero (transmitter_variable_code=0) -> 7 In write protect mode",
        "Response of command 52: 7 In write protect mode",
        "Select: A problem was detected [0 Abort; 1 Fix and Retry]", "  > choose 0",
        kNote, "  > ok",
        "Method ended",
    });
}

TEST_F(ZeroCalibration, ACalibrationFailureShowsEachReasonTheDeviceFlags) {
    // 0x2C is 0x20 + 0x08 + 0x04. As 0x20 alone is no failure, the two reasons come from the other
    // two bits. The one reply serves both the read in the loop and the final one.
    Lines t = Run(u"zov_auto_zero", "ok\nok\ndevice 48 byte 1=0x2C\nok\nok\nok\n");
    ExpectLines(Lines(t.end() - 8, t.end()), {
        "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 1=0x2C",
        "Status xmtr_specific_status_1: A011: Excess Calibration Correction, Zero too Low ",
        "Status xmtr_specific_status_1: A013: Process too Noisy to Perform Auto Zero",
        "Acknowledge: Auto Zero Failed", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
}

// D6: the result counts only from a status read that succeeded.
TEST_F(ZeroCalibration, AFailedFinalStatusReadIsNoSuccess) {
    // The second read of command 48, which decides the result, fails.
    Lines t = Run(u"zov_auto_zero", "ok\nok\ndevice 48 code 0\ndevice 48 code 6\nok\nok\nok\n");
    // These lines are consecutive: a failed read leads straight to the failure message, with no
    // reason lines and no retry prompt.
    ExpectLines(Lines(t.end() - 7, t.end()), {
        "Send 48 read_additional_transmitter_status -> 6 Field device specific error",
        "Response of command 48: 6 Field device specific error",
        "Acknowledge: Auto Zero Failed", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
}

TEST_F(ZeroCalibration, AnAbortRunsTheAbortListOfItsMoment) {
    // At the loop warning nothing is on the list yet; from the confirmation on, abort_auto_zero is.
    Lines atWarning = Run(u"zov_auto_zero", "abort\n");
    ExpectLines(atWarning, {"Method zov_auto_zero:", kWarning, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});

    // abort_auto_zero stops the zeroing (command 184) and shows the loop note.
    const Lines abortAutoZero = {"Abort: the abort methods run: abort_auto_zero", "Abort method abort_auto_zero:", "  Send 184*",
                                 "  " + std::string(kNote), "    > ok", "Method aborted by the user"};
    // The last ok answers the note that the abort method itself shows.
    Lines atConfirmation = Run(u"zov_auto_zero", "ok\nabort\nok\n");
    ExpectLines(Lines(atConfirmation.begin() + 3, atConfirmation.end()), {kConfirmation, "  > abort", "..."});
    ExpectLines(Lines(atConfirmation.begin() + 5, atConfirmation.end()), abortAutoZero);
    // Command 184 does not count here, because an abort method's lines are indented and so do not
    // start with "Send".
    EXPECT_TRUE(Starting(atConfirmation, "Send").empty()) << "command 52 is never sent";

    // The device stays busy, so the third ok passes the first progress prompt and the abort meets
    // the second.
    Lines duringProgress = Run(u"zov_auto_zero", "ok\nok\ndevice 48 byte 5=0x10\nok\nabort\nok\n");
    ExpectLines(Lines(duringProgress.end() - 6, duringProgress.end()), abortAutoZero);
    // This prefix covers both "Auto Zero Complete" and "Auto Zero Failed".
    EXPECT_TRUE(Starting(duringProgress, "Acknowledge: Auto Zero").empty());
}

TEST_F(ZeroCalibration, AsAnAbortMethodItIgnoresAbortsAndEndsEndlessPollingAsAFailure) {
    // Here "abort" merely answers the warning and the ok after it the confirmation. The ten oks
    // added below answer one progress prompt a pass.
    std::string script = "abort\nok\ndevice 48 byte 5=0x10\n";
    for (int pass = 0; pass < 10; ++pass) script += "ok\n";
    Lines t = Run(u"zov_auto_zero", script + "ok\nok\nok\n", /*inAbort=*/true);
    EXPECT_FALSE(error_);
    EXPECT_TRUE(Starting(t, "Abort").empty());
    // The bound is ten passes of 2 s, about 20 s of waiting.
    EXPECT_EQ(Starting(t, "Delay").size(), 10u);
    // D5: the user is told at the bound, before the last status read; no abort ends a run as an abort method.
    ExpectLines(Lines(t.end() - 8, t.end()), {
        "Acknowledge: The device did not finish in time", "  > ok",
        "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 5=0x10",
        "Acknowledge: Auto Zero Failed", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
}

TEST_F(ZeroCalibration, PromptsComeInTheChosenLanguage) {
    Lines t = Run(u"zov_auto_zero", "ok\nabort\n", false, "de");
    EXPECT_EQ(t[1], "Acknowledge: WARNUNG-Regelkreis evtl. auf Handbetrieb schalten");
    EXPECT_EQ(t[3], "Acknowledge: Durchflu_ mu_  Null sein\n\nKalibration durchfuehren?");
}

}  // namespace
}  // namespace zero_calibration_test
}  // namespace qz::methods_test
