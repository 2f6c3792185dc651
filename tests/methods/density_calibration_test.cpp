// The density calibrations: at point A its normal path, a rejected calibration with both choices,
// a failed status read, and an abort before and after its abort method is on the list; the same
// paths, the polling and an abort at each prompt for the other points and the flowing density.
#include <algorithm>
#include <optional>

#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace density_calibration_test {
namespace {

// Plays the density calibration methods against a scripted user and device and checks the
// transcript, the commands sent and the values left behind. A run warns, copies a constant into
// the density variable, lets the user edit it, sends the start command, polls command 48 until bit
// 0x10 of byte 5 clears, reads constants back where the method does so, and closes with a note.
// dencal_a is spelled out line by line, while the others share tests whose expectations are built
// from a Member row. Answers go to the prompts in order, so a prompt added to a method shifts the
// answers after it.
constexpr const char* kWarning = "Acknowledge: WARN-Loop should be removed from automatic control";
constexpr const char* kNote = "Acknowledge: NOTE-Loop may be returned to automatic control";
constexpr const char* kStatusRead = "Send 48 read_additional_transmitter_status -> 0 No specific error, byte 5=0x";
// Commands 185 and 198 answer as the script says.
constexpr const char* kDevice = "device 185 code 0\ndevice 198 code 0\n";
constexpr const char* kPollDelay = "Delay 2 s: Calibration in Progress...";

class DensityCalibration : public MethodTest {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        Frame({{u"D1", Variant::R4(0.0012f)}});
    }
};

// Eight answers meet eight prompts, two poll delays among them. The status values walk through the
// bit test: 0x10 & 0x10 and 0x18 & 0x10 are both 0x10 and keep the poll going, 0x08 & 0x10 is 0
// and ends it. The read-back comes before completion is announced.
TEST_F(DensityCalibration, CalibratesPointAWithTheDensityOfD1) {
    Lines t = Run(u"dencal_a", std::string(kDevice) + "device 48 byte 5=0x10\ndevice 48 byte 5=0x18\ndevice 48 byte 5=0x08\n"
                                                      "ok\nok\nok\nok\nok\nok\nok\nok\n");
    ExpectLines(t, {
        "Method dencal_a:",
        kWarning, "  > ok",
        "Assign density_for_cal = 0.0012 (from D1)",
        "Assign point_code = 1",
        "Edit density_for_cal: Enter Density (now 0.00120)", "  > ok",
        "Acknowledge: Perform calibration?", "  > ok",
        "Send 185*",
        "Message: Calibration in Progress...", "  > ok",
        // Polled while bit 0x10 of byte 5 is set, with a delay the user can abort; other bits do not matter.
        std::string(kStatusRead) + "10", kPollDelay, "  > ok",
        std::string(kStatusRead) + "18", kPollDelay, "  > ok",
        std::string(kStatusRead) + "08",
        "Send 198*",
        "Acknowledge: Density Calibration Complete", "  > ok",
        kNote, "  > ok",
        "Method ended",
    });
    EXPECT_EQ(Value(u"point_code"), Variant::I2(1));
}

// A retry starts from the constant and not from the rejected 0.5: D1 is copied again before the
// prompt, so a plain ok sends 0.0012. The loop warning and the point code are not repeated.
TEST_F(DensityCalibration, FixAndRetryOffersD1AgainAndSendsAgain) {
    Lines t = Run(u"dencal_a", "device 185 code 9\ndevice 185 code 0\ndevice 198 code 0\n"
                               "ok\nvalue 0.5\nok\nchoose 1\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(t[7], "Assign density_for_cal = 0.5");
    ExpectLines(Lines(t.begin() + 10, t.end()), {
        "Send 185*",
        "Response of command 185: 9 Density for calibration out of range",
        "Select: A problem was detected [0 Abort; 1 Fix and Retry]", "  > choose 1",
        "Assign density_for_cal = 0.0012 (from D1)",
        "Edit density_for_cal: Enter Density (now 0.00120)", "  > ok",
        "Acknowledge: Perform calibration?", "  > ok",
        "Send 185*",
        "Message: Calibration in Progress...", "  > ok",
        "...",
    });
    EXPECT_EQ(Starting(t, "Send 185").size(), 2u);
}

// Choice 0 is an answer within the method, not an abort of the run. The method therefore still
// sends command 198, shows the note and ends normally, although abort_send is on the list by then.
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

// D6: completion is announced only after a status read that succeeded.
TEST_F(DensityCalibration, AFailedStatusReadIsNoCompletion) {
    // Five answers are enough, because the failed read ends the poll without a delay and the
    // completion message is skipped.
    Lines t = Run(u"dencal_a", std::string(kDevice) + "device 48 code 16\nok\nok\nok\nok\nok\n");
    // The read-back is sent before the response of command 48 is shown, so a failed status read is
    // reported late but does not keep the constants from being read.
    ExpectLines(Lines(t.end() - 6, t.end()), {
        "Send 48 read_additional_transmitter_status -> 16 Access restricted",
        "Send 198*",
        "Response of command 48: 16 Access restricted",
        kNote, "  > ok",
        "Method ended",
    });
}

// The list is empty at the warning and holds abort_send later on. In the second script the fourth
// answer, the abort, meets the progress message: command 185 has been accepted and no status read
// has been sent yet. abort_send then shows the loop note, and the constants are not read back.
TEST_F(DensityCalibration, AnAbortRunsAbortSendOnlyOnceItIsOnTheList) {
    Lines atWarning = Run(u"dencal_a", "abort\n");
    EXPECT_EQ(atWarning[3], "Abort: the abort methods run: (none)");
    Lines whilePolling = Run(u"dencal_a", std::string(kDevice) + "device 48 byte 5=0x10\nok\nok\nok\nabort\nok\n");
    ExpectLines(Lines(whilePolling.end() - 5, whilePolling.end()),
                {"Abort: the abort methods run: abort_send", "Abort method abort_send:", "  " + std::string(kNote), "    > ok",
                 "Method aborted by the user"});
    EXPECT_TRUE(Starting(whilePolling, "Send 198").empty());
}

// The other members of the calibration: points B, C and D and the flowing density. What sets each
// apart: the constant offered as the density, the point code, the start command, the note after
// the density entry, and the command that reads the constants back.
struct Member {
    std::u16string_view method;
    std::string density;       // the variable the start command sends
    std::string source;        // the constant offered as the reference density
    // Has to agree with the number DensityMember::SetUp puts into the frame, as the two meet in a
    // comparison of text.
    std::string sourceValue;   // its value in the frame, as the transcript shows it
    std::optional<int16_t> pointCode;
    int command;               // starts the calibration
    std::string confirmation;  // the prompt after the density entry
    std::optional<int> readBack;
};
// Must stand above kMembers, whose rows copy it: strings like this are filled at start-up in the
// order they are defined.
const std::string kPerform = "Acknowledge: Perform calibration?";
const std::string kFlowNote = "Acknowledge: NOTE: Flow rate must be greater than 50% of the nominal flow for the meter.";
// The three points share command 185 and are told apart by the point code. dencal_b reads back
// with 198, as dencal_a does, the other two points with 190. dencal_fd offers D2 like dencal_b,
// but keeps its density in its own variable and starts with 187.
const Member kMembers[] = {
    {u"dencal_b", "density_for_cal", "D2", "0.9982", 2, 185, kPerform, 198},
    {u"dencal_c", "density_for_cal", "D3", "0.7", 3, 185, kPerform, 190},
    {u"dencal_d", "density_for_cal", "D4", "1.25", 4, 185, kPerform, 190},
    {u"dencal_fd", "densityfd_for_cal", "D2", "0.9982", std::nullopt, 187, kFlowNote, std::nullopt},
};
std::string MemberName(const ::testing::TestParamInfo<Member>& i) { return ToUtf8(i.param.method); }
void PrintTo(const Member& m, std::ostream* os) { *os << ToUtf8(m.method); }

// The command numbers of the transcript's Send lines, in order.
std::vector<int> Sent(const Lines& t) {
    std::vector<int> out;
    for (const std::string& l : t)
        if (l.rfind("Send ", 0) == 0) out.push_back(std::stoi(l.substr(5)));
    return out;
}

class DensityMember : public MethodTest, public ::testing::WithParamInterface<Member> {
protected:
    void SetUp() override {
        MethodTest::SetUp();
        // The four constants differ, so a method that copied the wrong one would show a different
        // number in its assignment line.
        Frame({{u"D1", Variant::R4(0.0012f)}, {u"D2", Variant::R4(0.9982f)}, {u"D3", Variant::R4(0.7f)}, {u"D4", Variant::R4(1.25f)}});
    }
    const Member& M() const { return GetParam(); }
    std::string Send(int command) const { return "Send " + std::to_string(command) + "*"; }
    // Leaves the shown value open, because the prompt formats numbers differently from the
    // assignment line: dencal_a shows 0.0012 as 0.00120.
    std::string Edit() const { return "Edit " + M().density + ": Enter Density (now *"; }
    std::string Copied() const { return "Assign " + M().density + " = " + M().sourceValue + " (from " + M().source + ")"; }
    // The device accepts the start, and reads back, at once.
    std::string Accepting() const {
        // Replies to one command are used in the order given, so a test can put refusals in front
        // of this text and have a later start accepted.
        std::string s = "device " + std::to_string(M().command) + " code 0\n";
        if (M().readBack) s += "device " + std::to_string(*M().readBack) + " code 0\n";
        return s;
    }
    // The lines from the loop warning up to the start command, with the user taking the defaults.
    Lines Opening() const {
        Lines l = {"Method " + ToUtf8(M().method) + ":", kWarning, "  > ok", Copied()};
        if (M().pointCode) l.push_back("Assign point_code = " + std::to_string(*M().pointCode));
        for (const std::string& s : {Edit(), std::string("  > ok"), M().confirmation, std::string("  > ok"), Send(M().command)}) l.push_back(s);
        return l;
    }
    // Adds the read-back at the end of its own copy of the list, which fits runs that reach the
    // closing note: there it is the last command sent.
    std::vector<int> WithReadBack(std::vector<int> sent) const {
        if (M().readBack) sent.push_back(*M().readBack);
        return sent;
    }
};

TEST_P(DensityMember, CopiesItsConstantStartsPollsReadsBackAndCompletes) {
    Lines t = Run(M().method, Accepting() + "device 48 byte 5=0x10\ndevice 48 byte 5=0x00\nok\nok\nok\nok\nok\nok\nok\n");
    Lines expected = Opening();
    for (const std::string& s : {std::string("Message: Calibration in Progress..."), std::string("  > ok"),
                                 std::string(kStatusRead) + "10", std::string(kPollDelay), std::string("  > ok"),
                                 std::string(kStatusRead) + "00"})
        expected.push_back(s);
    if (M().readBack) expected.push_back(Send(*M().readBack));
    for (const std::string& s : {std::string("Acknowledge: Density Calibration Complete"), std::string("  > ok"),
                                 std::string(kNote), std::string("  > ok"), std::string("Method ended")})
        expected.push_back(s);
    ExpectLines(t, expected);
    EXPECT_EQ(Sent(t), WithReadBack({M().command, 48, 48}));
    // A point code that was not assigned is an empty Variant, which is not the same as 0.
    EXPECT_EQ(Value(u"point_code"), M().pointCode ? Variant::I2(*M().pointCode) : Variant()) << "fd sets no point code";
    EXPECT_FALSE(error_);
}

TEST_P(DensityMember, GivingUpAfterARefusalReadsBackWhereTheMemberDoesAndEnds) {
    const std::string cmd = std::to_string(M().command);
    Lines t = Run(M().method, "device " + cmd + " code 9\ndevice 198 code 0\ndevice 190 code 0\nok\nvalue 0.5\nok\nchoose 0\nok\n");
    // Counted with and without the command number: there is one response in all and it belongs to
    // the start, so the read-back reported none.
    EXPECT_EQ(Starting(t, "Response of command").size(), 1u);
    EXPECT_EQ(Starting(t, "Response of command " + cmd + ": 9").size(), 1u);
    EXPECT_EQ(Starting(t, "Select:"), Lines{"Select: A problem was detected [0 Abort; 1 Fix and Retry]"});
    EXPECT_EQ(Sent(t), WithReadBack({M().command})) << "no polling";
    ExpectLines(Lines(t.end() - 3, t.end()), {kNote, "  > ok", "Method ended"});
    EXPECT_TRUE(Starting(t, "Abort").empty()) << "abort_send does not run";
    EXPECT_EQ(Value(FromUtf8(M().density)), Variant::R4(0.5f)) << "the entered density stays";
}

TEST_P(DensityMember, FixAndRetryOffersTheConstantAgainAndStartsAgain) {
    const std::string cmd = std::to_string(M().command);
    // Refused twice with different codes, accepted at the third start.
    std::string script = "device " + cmd + " code 9\ndevice " + cmd + " code 16\n" + Accepting() + "device 48 byte 5=0x00\n"
                         "ok\nvalue 0.5\nok\n";
    const int confirmations = M().pointCode ? 1 : 0;  // the flow note is not shown again
    // A retry takes three answers for a point: the choice, the density and the confirmation.
    // dencal_fd takes two, and a surplus ok would go to the next prompt and shift the rest.
    for (int retry = 0; retry < 2; ++retry) {
        script += "choose 1\nvalue 0.6\n";
        if (confirmations) script += "ok\n";
    }
    Lines t = Run(M().method, script + "ok\nok\nok\n");
    EXPECT_EQ(Starting(t, "Select:").size(), 2u);
    EXPECT_EQ(Starting(t, "Response of command " + cmd + ": ").size(), 2u);
    EXPECT_EQ(Starting(t, "Assign " + M().density + " = " + M().sourceValue + " (from ").size(), 3u)
        << "the constant is copied again before each retry";
    EXPECT_EQ(Starting(t, M().confirmation).size(), size_t(1 + 2 * confirmations));
    EXPECT_EQ(Starting(t, "Assign point_code").size(), M().pointCode ? 1u : 0u) << "the point code is set once";
    EXPECT_EQ(Sent(t), WithReadBack({M().command, M().command, M().command, 48}));
    // After the choice: the copied constant, then the density prompt.
    size_t choice = size_t(std::find(t.begin(), t.end(), "  > choose 1") - t.begin());
    // If the choice is not found, std::find returns the end and choice equals t.size(), so the
    // test stops here before the slice below can run past the transcript.
    ASSERT_LT(choice + 3, t.size());
    ExpectLines(Lines(t.begin() + long(choice) + 1, t.begin() + long(choice) + 4), {Copied(), Edit(), "  > value 0.6"});
    EXPECT_EQ(Value(FromUtf8(M().density)), Variant::R4(0.6f));
    EXPECT_EQ(t.back(), "Method ended");
}

// The tail compared here starts after the read-back, which differs by member. The list of commands
// covers it and shows that a failed status read does not skip it.
TEST_P(DensityMember, AFailedStatusReadIsNoCompletion) {
    Lines t = Run(M().method, Accepting() + "device 48 code 16\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(Sent(t), WithReadBack({M().command, 48}));
    ExpectLines(Lines(t.end() - 4, t.end()), {"Response of command 48: 16 Access restricted", kNote, "  > ok", "Method ended"});
    EXPECT_TRUE(Starting(t, "Acknowledge: Density Calibration Complete").empty());
}

// Twenty-five passes exceed the ten polls an abort run is allowed, so the ordinary poll is shown
// not to share that bound.
TEST_P(DensityMember, PollsWithADelayEachPassUntilTheDeviceEndsTheCalibration) {
    std::string script = Accepting();
    // Replies and answers are drawn separately, so an ok need not serve the status line it
    // follows: the first four go to the prompts before the poll. In all 25 + 6 = 31 answers cover
    // those four, 25 delays, the completion and the note.
    for (int pass = 0; pass < 25; ++pass) script += "device 48 byte 5=0x10\nok\n";
    // 0xEF sets every bit of the byte except 0x10, so 0xEF & 0x10 is 0.
    Lines t = Run(M().method, script + "device 48 byte 5=0xEF\nok\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(Starting(t, "Send 48").size(), 26u) << "only bit 0x10 keeps the poll going";
    EXPECT_EQ(Starting(t, kPollDelay).size(), 25u);
    EXPECT_EQ(t[t.size() - 5], "Acknowledge: Density Calibration Complete");
}

// In an abort run an abort counts like an ok: the density keeps its default and the start command
// is still sent. Thirteen aborts cover the four prompts before the poll and nine delays. The tenth
// status read reaches the bound, and the two closing oks go to the message and the note.
TEST_P(DensityMember, AsAnAbortMethodItIgnoresAbortsAndEndsEndlessPollingWithoutCompletion) {
    std::string script = Accepting() + "device 48 byte 5=0x10\nabort\nabort\nabort\nabort\n";
    for (int pass = 1; pass < 10; ++pass) script += "abort\n";
    Lines t = Run(M().method, script + "ok\nok\n", /*inAbort=*/true);
    EXPECT_FALSE(error_);
    EXPECT_TRUE(Starting(t, "Abort").empty());
    std::vector<int> sent = {M().command};
    sent.insert(sent.end(), 10, 48);  // bounded when no abort can end it
    EXPECT_EQ(Sent(t), WithReadBack(sent));
    EXPECT_TRUE(Starting(t, "Acknowledge: Density Calibration Complete").empty());
    // D5: at the bound the user is told, then the body goes on: the read-back where the member has one, the note.
    Lines last = {"Acknowledge: The device did not finish in time", "  > ok"};
    if (M().readBack) last.push_back(Send(*M().readBack));
    for (const char* l : {kNote, "  > ok", "Method ended"}) last.push_back(l);
    ExpectLines(Lines(t.end() - long(last.size()), t.end()), last);
}

INSTANTIATE_TEST_SUITE_P(Members, DensityMember, ::testing::ValuesIn(kMembers), MemberName);

// An abort at each prompt: the abort methods then on the list run and nothing more is sent.
struct AbortCase {
    const char* name;
    std::u16string_view method;
    // Ends with the abort itself; the test appends the answer that the note of abort_send needs.
    std::string script;
    const char* ran;                // the abort list as the run announces it
    std::vector<int> sent;
};
// The dencal_c rows walk through its prompts on both branches, the others pick out where the
// members differ. In AtTheCompletion four oks pass the warning, density, confirmation and
// progress, one status read ends the poll, 190 reads back, and the fifth answer aborts: 185, 48
// and 190 were sent.
const AbortCase kAborts[] = {
    {"AtTheWarning", u"dencal_c", "abort\n", "(none)", {}},
    {"AtTheDensity", u"dencal_c", "ok\nabort\n", "abort_send", {}},
    {"AtTheConfirmation", u"dencal_c", "ok\nok\nabort\n", "abort_send", {}},
    {"AtTheChoice", u"dencal_c", "device 185 code 7\nok\nok\nok\nabort\n", "abort_send", {185}},
    {"AtTheRetriedDensity", u"dencal_c", "device 185 code 7\nok\nok\nok\nchoose 1\nabort\n", "abort_send", {185}},
    {"AtTheProgress", u"dencal_c", "device 185 code 0\nok\nok\nok\nabort\n", "abort_send", {185}},
    {"AtThePollDelay", u"dencal_c", "device 185 code 0\ndevice 48 byte 5=0x10\nok\nok\nok\nok\nabort\n", "abort_send", {185, 48}},
    {"AtTheCompletion", u"dencal_c", "device 185 code 0\nok\nok\nok\nok\nabort\n", "abort_send", {185, 48, 190}},
    {"AtTheLastNote", u"dencal_c", "device 185 code 0\nok\nok\nok\nok\nok\nabort\n", "abort_send", {185, 48, 190}},
    {"AtTheNoteAfterGivingUp", u"dencal_c", "device 185 code 7\nok\nok\nok\nchoose 0\nabort\n", "abort_send", {185, 190}},
    {"BAtTheConfirmation", u"dencal_b", "ok\nok\nabort\n", "abort_send", {}},
    {"BAtTheNoteAfterGivingUp", u"dencal_b", "device 185 code 16\nok\nok\nok\nchoose 0\nabort\n", "abort_send", {185, 198}},
    {"DAtTheWarning", u"dencal_d", "abort\n", "(none)", {}},
    {"DAtTheCompletion", u"dencal_d", "device 185 code 0\nok\nok\nok\nok\nabort\n", "abort_send", {185, 48, 190}},
    {"FdAtTheWarning", u"dencal_fd", "abort\n", "(none)", {}},
    {"FdAtTheFlowNote", u"dencal_fd", "ok\nok\nabort\n", "abort_send", {}},
    {"FdAtTheChoice", u"dencal_fd", "device 187 code 5\nok\nok\nok\nabort\n", "abort_send", {187}},
    {"FdAtTheProgress", u"dencal_fd", "device 187 code 0\nok\nok\nok\nabort\n", "abort_send", {187}},
    {"FdAtTheLastNote", u"dencal_fd", "device 187 code 0\nok\nok\nok\nok\nok\nabort\n", "abort_send", {187, 48}},
    {"FdAtTheNoteAfterGivingUp", u"dencal_fd", "device 187 code 5\nok\nok\nok\nchoose 0\nabort\n", "abort_send", {187}},
};

void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class DensityAbort : public MethodTest, public ::testing::WithParamInterface<AbortCase> {
protected:
    // The constants offered as reference densities, so that the start commands are complete.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"D2", Variant::R4(0.9982f)}, {u"D3", Variant::R4(0.7f)}, {u"D4", Variant::R4(1.25f)}};
    }
};

TEST_P(DensityAbort, RunsTheAbortListThenEnds) {
    const AbortCase& c = GetParam();
    // abort_send shows the loop note, which the user acknowledges.
    const bool sends = std::string(c.ran) == "abort_send";
    Lines t = Run(c.method, c.script + (sends ? "ok\n" : ""));
    EXPECT_FALSE(error_);
    Lines tail = {"  > abort", std::string("Abort: the abort methods run: ") + c.ran};
    if (sends) tail.insert(tail.end(), {"Abort method abort_send:", "  " + std::string(kNote), "    > ok"});
    tail.push_back("Method aborted by the user");
    ExpectLines(Lines(t.end() - tail.size(), t.end()), tail);
    EXPECT_EQ(Sent(t), c.sent);
    if (std::string(c.ran) == "(none)") {
        EXPECT_TRUE(Starting(t, "Assign").empty()) << "nothing assigned before the warning";
    }
}
INSTANTIATE_TEST_SUITE_P(Prompts, DensityAbort, ::testing::ValuesIn(kAborts), [](const auto& i) { return std::string(i.param.name); });

// In both texts the percent sign is followed by a space and a letter, which a printf-style
// formatter could take for a conversion. The abort answers the flow note, so no command is needed,
// and the last ok goes to the note of abort_send.
TEST_F(DensityCalibration, TheFlowNoteShowsItsPercentSignsAsText) {
    Lines en = Run(u"dencal_fd", "ok\nok\nabort\nok\n");
    EXPECT_EQ(Starting(en, "Acknowledge: NOTE: Flow").at(0), "Acknowledge: NOTE: Flow rate must be greater than 50% of the nominal flow for the meter.");
    Lines de = Run(u"dencal_fd", "ok\nok\nabort\nok\n", false, "de");
    EXPECT_EQ(Starting(de, "Acknowledge: ACHTUNG").at(0), "Acknowledge: ACHTUNG, der Durchfluss muss höher sein als 50 % vom Nenndurchfluss des Sensors.");
}

}  // namespace
}  // namespace density_calibration_test
}  // namespace qz::methods_test
