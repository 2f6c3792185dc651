// The channel setups: both channels' normal paths, each choice of channel B, the device's refusals
// of commands 210, 211 and 51, and a run as an abort method, which goes on after each refusal.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace channel_setup_test {
namespace {

const std::string kWarning = "Acknowledge: " "WARN-Loop should be removed from automatic control";
const std::string kAssign = "Select: " "Channel Assign:";
const std::string kAssignA = kAssign + " [0 Milliamp]";
const std::string kAssignB = kAssign + " [0 Frequency Output; 1 Discrete Output; 2 Discrete Input]";
const std::string kPower = "Select: " "Channel Power Assign:" " [0 External; 1 Internal]";
const std::string kHartLost = "Acknowledge: " "WARN-HART communication will be lost until an external power supply is added to the loop.";
const std::string kDeviceError = "Delay 2 s: " "Aborting due to field device error";
const std::string kBAndC = "Delay 2 s: " "Aborting due to invalid Channel B and C combination";
class ChannelSetup : public MethodTest {
protected:
    // Command 51 writes the four variable codes back.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"secondary_variable_code", Variant::I2(1)}, {u"tertiary_variable_code", Variant::I2(2)}, {u"fourth_variable_code", Variant::I2(3)}};
    }
};

TEST_F(ChannelSetup, ChannelAWithAnInternalSourceSendsTheFourCommandsInOrder) {
    Lines t = Run(u"set_chana", "ok\nchoose 0\nchoose 1\n");
    ExpectLines(t, {
        "Method set_chana:",
        kWarning, "  > ok",
        "Send 210 read_output_channel_setup -> 0*",
        kAssignA, "  > choose 0",
        "Assign chan_a = 0",
        kPower, "  > choose 1",
        "Assign chan_a_power = 1",
        "Send 211 write_output_channel_setup (*",
        "Send 51 write_transmitter_variable_assignments (*",
        "Send 50 read_transmitter_variable_assignments -> 0*",
        "Method ended",
    });
}

// An external source loses HART communication: the warning is acknowledged before the assignment.
TEST_F(ChannelSetup, ChannelAWithAnExternalSourceWarnsFirst) {
    Lines t = Run(u"set_chana", "ok\nchoose 0\nchoose 0\nok\n");
    ExpectLines(Lines(t.begin() + 7, t.end()), {
        kPower, "  > choose 0",
        kHartLost, "  > ok",
        "Assign chan_a_power = 0",
        "Send 211*",
        "...",
    });
}

struct FunctionCase {
    int choice;
    int power;
    Lines assignments;
};

// Each function of channel B and each source; only a discrete output moves TV to mass flow, and
// command 211 carries channel A as command 210 brought it.
TEST_F(ChannelSetup, ChannelBAssignsEachFunctionAndSource) {
    const FunctionCase cases[] = {
        {0, 0, {"Assign chan_b = 1"}},
        {1, 1, {"Assign chan_b = 4", "Assign tertiary_variable_code = 0"}},
        {2, 0, {"Assign chan_b = 5"}},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(c.choice);
        Frame({{u"tertiary_variable_code", Variant::I2(5)}});
        Lines t = Run(u"set_chanb", "device set chan_a=0\ndevice set chan_a_power=1\nok\nchoose " + std::to_string(c.choice) +
                                        "\nchoose " + std::to_string(c.power) + "\n");
        Lines expected = {"Method set_chanb:", kWarning, "  > ok", "Send 210*", kAssignB, "  > choose " + std::to_string(c.choice)};
        expected.insert(expected.end(), c.assignments.begin(), c.assignments.end());
        expected.insert(expected.end(), {kPower, "  > choose " + std::to_string(c.power),
                                         "Assign chan_b_power = " + std::to_string(c.power), "Send 211*", "Send 51*", "Send 50*",
                                         "Method ended"});
        ExpectLines(t, expected);
        EXPECT_EQ(Value(u"tertiary_variable_code"), Variant::I2(c.choice == 1 ? 0 : 5));
        ASSERT_EQ(Starting(t, "Send 211").size(), 1u);
        const std::string write = Starting(t, "Send 211")[0];
        EXPECT_NE(write.find("chan_a=0"), std::string::npos) << write;
        EXPECT_NE(write.find("chan_a_power=1"), std::string::npos) << write;
    }
}

struct RefusalCase {
    const char* what;
    const char16_t* method;
    std::string script;   // device lines, then the answers
    Lines tail;           // the end of the transcript
    Lines notSent;
};

// A refused write shows the code's text and the abort message, then aborts; the commands after it
// are not sent. A failed read of the channels aborts before anything is asked, so that command 211
// never writes back values the read did not bring.
// D7: no write-back after a failed read.
TEST_F(ChannelSetup, RefusalsShowTheirTextThenAbort) {
    const std::string answers = "ok\nchoose 0\nchoose 1\nok\n";
    const Lines aborted = {"Abort requested by the method", "Abort: the abort methods run: (none)", "Method ended through its abort methods"};
    auto tail = [&](Lines head) {
        head.insert(head.end(), aborted.begin(), aborted.end());
        return head;
    };
    const RefusalCase cases[] = {
        {"A: 211 answers 9", u"set_chana", "device 211 code 9\n" + answers,
         tail({"Send 211*", "Response of command 211: 9 Invalid channel A assignment", kDeviceError, "  > ok"}), {"Send 51", "Send 50"}},
        {"A: 211 answers 15, no message of its own", u"set_chana", "device 211 code 15\n" + answers,
         tail({"Response of command 211: 15 Invalid channel B and C assignment combination", kDeviceError, "  > ok"}),
         {"Send 51", "Send 50"}},
        {"A: 51 answers 7", u"set_chana", "device 51 code 7\n" + answers,
         tail({"Send 51*", "Response of command 51: 7 In write protect mode", kDeviceError, "  > ok"}), {"Send 50"}},
        {"B: 211 answers 15", u"set_chanb", "device 211 code 15\n" + answers,
         tail({"Response of command 211: 15 Invalid channel B and C assignment combination", kBAndC, "  > ok"}),
         {"Send 51", "Send 50"}},
        {"B: 211 answers 13", u"set_chanb", "device 211 code 13\n" + answers,
         tail({"Response of command 211: 13 Invalid channel B power assignment", kDeviceError, "  > ok"}), {"Send 51", "Send 50"}},
        {"B: 51 answers 2", u"set_chanb", "device 51 code 2\n" + answers,
         tail({"Response of command 51: 2 Invalid selection", kDeviceError, "  > ok"}), {"Send 50"}},
        {"A: 210 answers 6", u"set_chana", "device 210 code 6\nok\nok\n",
         tail({"Send 210 read_output_channel_setup -> 6*", "Response of command 210: 6 Field device specific error", kDeviceError,
               "  > ok"}),
         {"Select", "Assign", "Send 211", "Send 51"}},
        {"B: 210 answers 16", u"set_chanb", "device 210 code 16\nok\nok\n",
         tail({"Response of command 210: 16 Access restricted", kDeviceError, "  > ok"}), {"Select", "Assign", "Send 211"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Frame();
        Lines t = Run(c.method, c.script);
        ASSERT_GE(t.size(), c.tail.size());
        ExpectLines(Lines(t.end() - c.tail.size(), t.end()), c.tail);
        for (const std::string& prefix : c.notSent) EXPECT_TRUE(Starting(t, prefix).empty()) << prefix;
    }
}

// Commands 210 (when it succeeds) and 50 are not tested: an error answer of 50 ends the run as a success.
TEST_F(ChannelSetup, TheReadBackIsNotTested) {
    Lines t = Run(u"set_chanb", "device 50 code 6\nok\nchoose 2\nchoose 0\n");
    ExpectLines(Lines(t.end() - 2, t.end()), {"Send 50 read_transmitter_variable_assignments -> 6*", "Method ended"});
}

// As an abort method the body goes on after each refusal and each abort request, to command 50.
TEST_F(ChannelSetup, AsAnAbortMethodTheRunGoesOnToTheEnd) {
    Lines t = Run(u"set_chanb", "device 211 code 15\ndevice 51 code 5\nok\nchoose 0\nchoose 0\nok\nok\n", true);
    ASSERT_GE(t.size(), 12u);
    ExpectLines(Lines(t.end() - 12, t.end()), {
        "Send 211*",
        "Response of command 211: 15*", kBAndC, "  > ok",
        "Abort requested by the method",
        "Send 51*",
        "Response of command 51: 5*", kDeviceError, "  > ok",
        "Abort requested by the method",
        "Send 50*",
        "Method ended",
    });
}

// The option lists reach the selection in the run's language as the device gives them, the blank
// after the German semicolon included.
TEST_F(ChannelSetup, GermanOptionListsGoToTheSelectionUnchanged) {
    Frame();
    Recorder::Get().StartTrace();
    Run(u"set_chanb", "ok\nchoose 0\nchoose 0\n", false, "de");
    Lines selections;
    Lines trace = Recorder::Get().StopTrace();
    for (const std::string& line : trace) {
        if (line.rfind("IDDMethodContext.SelectFromList", 0) == 0) selections.push_back(line);
    }
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_NE(selections[0].find("\"Frequenzausgang;Binärausgang;Binäreingang\""), std::string::npos) << selections[0];
    EXPECT_NE(selections[1].find("\"extern; intern\""), std::string::npos) << selections[1];
}

struct StepCase {
    const char16_t* method;
    int64_t abortAt;  // the interacting call during which the user aborts
    size_t sends;     // commands sent by then (a send under way goes out)
    Lines assigned;   // assignments made by then
};

// An abort during each interacting call ends the run there, after the abort methods. Channel A with
// an external source: warning, 210, function, source, HART warning, 211, 51, 50; channel B as a
// discrete output: warning, 210, function, source, 211, 51, 50.
TEST_F(ChannelSetup, AnAbortDuringEachStepEndsTheRunThere) {
    const Lines a = {"Assign chan_a = 0"}, aPower = {"Assign chan_a = 0", "Assign chan_a_power = 0"};
    const Lines b = {"Assign chan_b = 4", "Assign tertiary_variable_code = 0"},
                bPower = {"Assign chan_b = 4", "Assign tertiary_variable_code = 0", "Assign chan_b_power = 1"};
    const StepCase cases[] = {
        {u"set_chana", 1, 0, {}}, {u"set_chana", 2, 1, {}},      {u"set_chana", 3, 1, {}},      {u"set_chana", 4, 1, a},
        {u"set_chana", 5, 1, a},  {u"set_chana", 6, 2, aPower},  {u"set_chana", 7, 3, aPower},  {u"set_chana", 8, 4, aPower},
        {u"set_chanb", 1, 0, {}}, {u"set_chanb", 2, 1, {}},      {u"set_chanb", 3, 1, {}},      {u"set_chanb", 4, 1, b},
        {u"set_chanb", 5, 2, bPower}, {u"set_chanb", 6, 3, bPower}, {u"set_chanb", 7, 4, bPower},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(ToUtf8(c.method) + " " + std::to_string(c.abortAt));
        Frame();
        const std::string answers = std::u16string_view(c.method) == u"set_chana" ? "ok\nchoose 0\nchoose 0\nok\n" : "ok\nchoose 1\nchoose 1\n";
        Lines t = RunAborting(c.method, answers, c.abortAt);
        EXPECT_EQ(Starting(t, "Send").size(), c.sends);
        EXPECT_EQ(Starting(t, "Assign"), c.assigned);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[t.size() - 2], "Abort: the abort methods run: (none)");
        EXPECT_EQ(t.back(), "Method aborted by the user");
    }
}

}  // namespace
}  // namespace channel_setup_test
}  // namespace qz::methods_test
