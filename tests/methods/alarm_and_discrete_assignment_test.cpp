// The alarm severity, alarm acknowledge and discrete assignment methods as a user sees them: the
// alarm number entry and its mapping to the device's index, the commands sent with their values,
// the responses shown, the messages with the variables' texts, the refusals, and an abort at each
// prompt.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace alarm_and_discrete_assignment_test {
namespace {

// Runs the alarm severity, alarm acknowledge and discrete assignment methods from short scripts
// and compares the transcript they leave with the expected lines. A script mixes the user's
// answers (value, choose, ok, abort) with device lines that fix what the simulated device replies.
// Frame() comes before Run() wherever a case needs its own starting values. Most expectations
// cover the whole transcript, so an extra command, a missing message or a changed order fails as
// well. The reviews and the aborts are checked by filtering the transcript by prefix and by
// looking at its last lines. Labels and helps are read from the host's entries without running a
// method.
const std::string kEnterNumber = "Enter value: Enter Alarm Number (now 1)";
const std::string kInvalidNumber = "Acknowledge: Alarm Number invalid";
// The closing '*' makes ExpectLines compare only the text before it, so this line fits a read of
// any index with any reply. It is used where the next expected line is the severity list, which
// appears only after a good read.
const std::string kOk183 = "Send 183 read_alarm_severity (alarm_integer=*";
// The position in this list is the value written: choosing 2, Fault, assigns alarm_severity = 2.
// The texts here are the list's own; the read's message spells the same severity "fault".
const std::string kSeverityList = "Select: Enter Alarm Severity [0 ignore; 1 info; 2 Fault]";
const std::string kActionList =
    "Select: Choose Action: [0 Start Sensor Zero; 1 Reset Mass Total; 2 Reset Volume Total; 3 Reset Gas Standard Volume Total; "
    "4 Reset All Totals; 5 Start/Stop Totals]";
// Unlike the severities, the position is not the value sent. Option 0 becomes 251, options 1 to 5
// become 57 to 61, and option 6 becomes 98.
const std::string kSourceList =
    "Select: Choose Discrete: [0 None; 1 Discrete Event 1; 2 Discrete Event 2; 3 Discrete Event 3; 4 Discrete Event 4; "
    "5 Discrete Event 5; 6 DI 1]";

class AlarmAndAssignmentTest : public MethodTest {
protected:
    // The number of transcript lines that start with the prefix.
    size_t Count(const Lines& lines, const std::string& prefix) const { return Starting(lines, prefix).size(); }
};

// An entered number, the index it stands for (-1: refused), as acknowledging an alarm shows it.
struct EntryCase {
    std::string entered;
    int index;
};

// D20: 0 to 39 and 100 to 140 pass, the latter less 60; 40 to 99, above 140 and below 0 are refused
// with the note, and nothing is assigned or sent. A refusal offers no second entry.
TEST_F(AlarmAndAssignmentTest, TheAlarmNumberIsMappedToTheDevicesIndexOrRefused) {
    // The cases sit on both sides of each limit: 39 passes and 40 does not, 99 fails and 100
    // passes as 100 - 60 = 40, 140 passes as 80 and 141 fails. The values -40000 and 100000 lie
    // outside the range of a 16-bit integer, which is the type alarm_integer is given below, and
    // must be refused like any other number out of range.
    const EntryCase cases[] = {{"0", 0}, {"39", 39}, {"100", 40}, {"102", 42}, {"140", 80}, {"1", 1},
                               {"40", -1}, {"99", -1}, {"141", -1}, {"-1", -1}, {"-40000", -1}, {"100000", -1}};
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entered);
        // The starting value 7 is the index of none of the cases, so finding it afterwards proves
        // that a refused entry assigned nothing. The prompt still reads "now 1", which shows that
        // the proposed number does not come from alarm_integer.
        Frame({{u"alarm_integer", Variant::I2(7)}});
        // One script serves both outcomes. The "ok" acknowledges the note of a refusal; an
        // accepted number raises no prompt for it, and the answer stays unused without leaving a
        // line in the transcript.
        Lines t = Run(u"select_acknowledge_alarm", "value " + c.entered + "\nok\n");
        // The description is read only when the assertion fails, that is, when error_ holds
        // something. A failure here leaves the whole test, so the remaining numbers are not tried.
        ASSERT_FALSE(error_) << ToUtf8(error_->description);
        if (c.index < 0) {
            ExpectLines(t, {"Method select_acknowledge_alarm:", kEnterNumber, "  > value " + c.entered, kInvalidNumber, "  > ok",
                            "Method ended"});
            EXPECT_EQ(Value(u"alarm_integer").ToI4(), 7) << "kept";
        } else {
            const std::string index = std::to_string(c.index);
            ExpectLines(t, {"Method select_acknowledge_alarm:", kEnterNumber, "  > value " + c.entered, "Assign alarm_integer = " + index,
                            "Send 177 acknowledge_alarm (alarm_integer=" + index + ") -> 0 No specific error", "Method ended"});
        }
    }
}

TEST_F(AlarmAndAssignmentTest, AcknowledgingShowsAFailedResponseOnly) {
    // The device line answers no prompt: it sets the code command 177 is answered with and leaves
    // no "  > " line. The response then shows up as a line of its own, which a run answered with 0
    // does not have.
    Lines t = Run(u"select_acknowledge_alarm", "value 26\ndevice 177 code 7\n");
    ExpectLines(t, {"Method select_acknowledge_alarm:", kEnterNumber, "  > value 26", "Assign alarm_integer = 26",
                    "Send 177 acknowledge_alarm (alarm_integer=26) -> 7 In write protect mode",
                    "Response of command 177: 7 In write protect mode", "Method ended"});
}

// The write reads the alarm first, offers the severities only after a good read, and writes the
// position chosen; each failing command is shown and ends the run.
TEST_F(AlarmAndAssignmentTest, WritingASeverity) {
    struct Case {
        const char* what;
        std::string script;
        Lines expected;
    };
    // In the first case 102 becomes index 42, command 183 reads it, the list is offered, and
    // position 1 goes out with the same index in command 182. The cases after the two good ones
    // stop at successive points: a failed read shows no list and sends no 182, a failed write has
    // already assigned alarm_severity, and a refused number reaches no command at all.
    const Case cases[] = {
        {"info chosen", "value 102\nchoose 1\n",
         {"Method write_alarm_severity_meth:", kEnterNumber, "  > value 102", "Assign alarm_integer = 42",
          "Send 183 read_alarm_severity (alarm_integer=42) -> 0 No specific error", kSeverityList, "  > choose 1",
          "Assign alarm_severity = 1", "Send 182 write_alarm_severity (alarm_integer=42, alarm_severity=1) -> 0 No specific error",
          "Method ended"}},
        {"fault chosen", "value 5\nchoose 2\n",
         {"Method write_alarm_severity_meth:", kEnterNumber, "  > value 5", "Assign alarm_integer = 5", kOk183, kSeverityList,
          "  > choose 2", "Assign alarm_severity = 2", "Send 182 write_alarm_severity (alarm_integer=5, alarm_severity=2) -> 0*",
          "Method ended"}},
        {"the read fails", "value 26\ndevice 183 code 8\n",
         {"Method write_alarm_severity_meth:", kEnterNumber, "  > value 26", "Assign alarm_integer = 26",
          "Send 183 read_alarm_severity (alarm_integer=26) -> 8 Alarm Number invalid", "Response of command 183: 8 Alarm Number invalid",
          "Method ended"}},
        {"the write fails", "value 26\nchoose 0\ndevice 182 code 9\n",
         {"Method write_alarm_severity_meth:", kEnterNumber, "  > value 26", "Assign alarm_integer = 26", kOk183, kSeverityList,
          "  > choose 0", "Assign alarm_severity = 0", "Send 182 write_alarm_severity (alarm_integer=26, alarm_severity=0) -> 9 Alarm Severity invalid",
          "Response of command 182: 9 Alarm Severity invalid", "Method ended"}},
        {"a refused number", "value 50\nok\n",
         {"Method write_alarm_severity_meth:", kEnterNumber, "  > value 50", kInvalidNumber, "  > ok", "Method ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame();
        ExpectLines(Run(u"write_alarm_severity_meth", c.script), c.expected);
        ASSERT_FALSE(error_) << ToUtf8(error_->description);
    }
}

// The read shows the number that alarm_integer holds after the reply, mapped back, with the
// severity's text in the frame's language.
TEST_F(AlarmAndAssignmentTest, ReadingASeverity) {
    // The entry goes through both mappings: 102 is sent as 102 - 60 = 42 and shown as 42 + 60,
    // A102. The device line sets the severity that the reply brings, here 2, shown as "fault".
    Frame();
    ExpectLines(Run(u"read_alarm_severity_meth", "value 102\ndevice set alarm_severity=2\nok\n"),
                {"Method read_alarm_severity_meth:", kEnterNumber, "  > value 102", "Assign alarm_integer = 42",
                 "Send 183 read_alarm_severity (alarm_integer=42) -> 0 No specific error", "Acknowledge: A102 is fault", "  > ok",
                 "Method ended"});
    // In French the prompt, the response text and the severity's text change, while the word "is"
    // between them stays as it is. Index 39 is the last one shown without adding 60.
    Frame();
    ExpectLines(Run(u"read_alarm_severity_meth", "value 39\ndevice set alarm_severity=1\nok\n", false, "fr"),
                {"Method read_alarm_severity_meth:", "Enter value: Entrer l'indice de gravité de l'alarme (now 1)", "  > value 39",
                 "Assign alarm_integer = 39", "Send 183 read_alarm_severity (alarm_integer=39) -> 0 Pas d'erreur spécifique",
                 "Acknowledge: A39 is Info", "  > ok", "Method ended"});
    // A failed read shows its response and no severity. The script therefore holds no "ok", as
    // there is nothing to acknowledge.
    Frame();
    ExpectLines(Run(u"read_alarm_severity_meth", "value 139\ndevice 183 code 16\n"),
                {"Method read_alarm_severity_meth:", kEnterNumber, "  > value 139", "Assign alarm_integer = 79",
                 "Send 183 read_alarm_severity (alarm_integer=79) -> 16 Access restricted",
                 "Response of command 183: 16 Access restricted", "Method ended"});
}

// Indexes 1 to 79, shown as A1 to A39 and A100 to A139; an alarm the device refuses is passed over.
TEST_F(AlarmAndAssignmentTest, ReviewingEverySeverity) {
    std::string answers;
    // One acknowledgement for each of the 79 alarms the review shows.
    for (int i = 0; i < 79; ++i) answers += "ok\n";
    Frame();
    Lines t = Run(u"review_alarm_severity_meth", "device set alarm_severity=0\n" + answers);
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    Lines shown = Starting(t, "Acknowledge: ");
    ASSERT_EQ(shown.size(), 79u);
    EXPECT_EQ(shown.front(), "Acknowledge: A1 is ignore");
    // Position 38 holds index 39 because the review starts at 1. The next message is index 40,
    // shown as 40 + 60 = A100, so these two lines pin the place where the numbering jumps.
    EXPECT_EQ(shown[38], "Acknowledge: A39 is ignore");
    EXPECT_EQ(shown[39], "Acknowledge: A100 is ignore");
    EXPECT_EQ(shown.back(), "Acknowledge: A139 is ignore");
    Lines sent = Starting(t, "Send 183");
    ASSERT_EQ(sent.size(), 79u);
    EXPECT_EQ(sent.front(), "Send 183 read_alarm_severity (alarm_integer=1) -> 0 No specific error");
    EXPECT_EQ(sent.back(), "Send 183 read_alarm_severity (alarm_integer=79) -> 0 No specific error");

    // With every read refused there is no prompt, so the script needs no answers. All 79 commands
    // must still go out: a refusal skips one alarm and does not end the loop.
    Frame();
    t = Run(u"review_alarm_severity_meth", "device 183 code 8\n");
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    EXPECT_EQ(Count(t, "Send 183"), 79u);
    EXPECT_EQ(Count(t, "Acknowledge"), 0u);
    EXPECT_EQ(Count(t, "Response of command"), 0u) << "a refused alarm is passed over silently";
    EXPECT_EQ(t.back(), "Method ended");
}

// Action n + 1 for option n; the source's code by the table; one command 151, nothing shown on success.
TEST_F(AlarmAndAssignmentTest, AssigningADiscreteSource) {
    struct Case {
        int action, source;
        int actionCode, sourceCode;
    };
    // Choosing 5 and then 6 must send action code 5 + 1 = 6 and source code 98. The pairs take in
    // the first and last option of both lists and both ends of the run from 57 to 61, where option
    // n gives 56 + n.
    const Case cases[] = {{0, 0, 1, 251}, {5, 6, 6, 98}, {2, 1, 3, 57}, {3, 5, 4, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.source));
        Frame();
        const std::string a = std::to_string(c.actionCode), s = std::to_string(c.sourceCode);
        ExpectLines(Run(u"write_discrete_assignment_meth", "choose " + std::to_string(c.action) + "\nchoose " + std::to_string(c.source) + "\n"),
                    {"Method write_discrete_assignment_meth:", kActionList, "  > choose " + std::to_string(c.action),
                     "Assign discrete_action_code = " + a, kSourceList, "  > choose " + std::to_string(c.source),
                     "Assign discrete_assignment_code = " + s,
                     "Send 151 write_discrete_input_action_assignment (discrete_action_code=" + a + ", discrete_assignment_code=" + s +
                         ") -> 0 No specific error",
                     "Method ended"});
    }
    // Both assignments are made before the command goes out, so they appear even though the device
    // refuses it. The text belongs to the command's own codes: 9 means something else here than it
    // does for command 182.
    Frame();
    ExpectLines(Run(u"write_discrete_assignment_meth", "choose 1\nchoose 2\ndevice 151 code 9\n"),
                {"Method write_discrete_assignment_meth:", kActionList, "  > choose 1", "Assign discrete_action_code = 2", kSourceList,
                 "  > choose 2", "Assign discrete_assignment_code = 58", "Send 151 write_discrete_input_action_assignment (discrete_action_code=2, discrete_assignment_code=58) -> 9 DI assignment out-of-range",
                 "Response of command 151: 9 DI assignment out-of-range", "Method ended"});
}

// The read shows the action and its source by their texts; the review visits actions 1 to 6 and
// stops at the first refusal.
TEST_F(AlarmAndAssignmentTest, ReadingAndReviewingTheAssignments) {
    // Option 1 asks for action code 2, and the reply's 98 is turned back into "DI 1". The message
    // has its own action texts: "Reset mass total" here, "Reset Mass Total" in the list.
    Frame();
    ExpectLines(Run(u"read_discrete_assignment_meth", "choose 1\ndevice set discrete_assignment_code=98\nok\n"),
                {"Method read_discrete_assignment_meth:", kActionList, "  > choose 1", "Assign discrete_action_code = 2",
                 "Send 150 read_discrete_input_action_assignment (discrete_action_code=2) -> 0 No specific error",
                 "Acknowledge: Reset mass total is assigned to DI 1", "  > ok", "Method ended"});
    // German changes the whole sentence, its word order included, unlike the severity message,
    // which keeps its English "is". Code 60 comes back as event 4, since 56 + 4 = 60.
    Frame();
    ExpectLines(Run(u"read_discrete_assignment_meth", "choose 4\ndevice set discrete_assignment_code=60\nok\n", false, "de"),
                {"Method read_discrete_assignment_meth:", "Select: Auswahl Aktion [0 Start Sensor Nullpunktkalibrierung; 1 Zurücksetzen Masse SumZähler; "
                 "2 Zurücksetzen Vol SumZähler; 3 Zurücksetzen Gas Standard Vol SumZähler; 4 Zurücksetzen alle SumZähler; 5 Start/Stopp SumZähler]",
                 "  > choose 4", "Assign discrete_action_code = 5", "Send 150 read_discrete_input_action_assignment (discrete_action_code=5) -> 0 Kein spez.Fehler",
                 "Acknowledge: Zurücksetzen aller Zähler ist Ereignis 4 zugewiesen", "  > ok", "Method ended"});
    Frame();
    ExpectLines(Run(u"read_discrete_assignment_meth", "choose 0\ndevice 150 code 8\n"),
                {"Method read_discrete_assignment_meth:", kActionList, "  > choose 0", "Assign discrete_action_code = 1",
                 "Send 150 read_discrete_input_action_assignment (discrete_action_code=1) -> 8 DI action invalid", "Response of command 150: 8 DI action invalid", "Method ended"});

    Frame();
    // The same source is set for all the replies, so the six messages differ only in the action,
    // and each one takes one "ok".
    Lines t = Run(u"review_discrete_assignment_meth", "device set discrete_assignment_code=251\nok\nok\nok\nok\nok\nok\n");
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    Lines sends = Starting(t, "Send 150");
    ASSERT_EQ(sends.size(), 6u);
    for (int x = 1; x <= 6; ++x)
        EXPECT_EQ(sends[size_t(x - 1)], "Send 150 read_discrete_input_action_assignment (discrete_action_code=" + std::to_string(x) +
                                             ") -> 0 No specific error");
    // The parentheses around Lines{...} are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(Starting(t, "Acknowledge: "),
              (Lines{"Acknowledge: Start Sensor Zero is assigned to None", "Acknowledge: Reset mass total is assigned to None",
                     "Acknowledge: Reset volume total is assigned to None",
                     "Acknowledge: Reset Gas Standard Volume Total is assigned to None", "Acknowledge: Reset totals is assigned to None",
                     "Acknowledge: Start/Stop Totals is assigned to None"}));

    Frame();
    // The three device lines are used up in order, one for each sending of command 150. Actions 1
    // and 2 are accepted and acknowledged, action 3 is refused with 16, and actions 4 to 6 are
    // never asked for. The alarm review, by contrast, goes on after a refusal.
    t = Run(u"review_discrete_assignment_meth", "device 150 code 0\ndevice 150 code 0\ndevice 150 code 16\nok\nok\n");
    EXPECT_EQ(Count(t, "Send 150"), 3u);
    EXPECT_EQ(Count(t, "Acknowledge"), 2u);
    EXPECT_EQ(Starting(t, "Response of command"), Lines{"Response of command 150: 16 Access restricted"});
    // The action code is assigned before its command is sent, so it still holds the action that
    // was refused.
    EXPECT_EQ(Value(u"discrete_action_code").ToI4(), 3) << "the review stops at the refused action";
}

// An abort at each prompt ends the run there: nothing is assigned or sent after it.
TEST_F(AlarmAndAssignmentTest, AnAbortAtEachPromptEndsTheRunThere) {
    struct Case {
        const char16_t* method;
        std::string script;  // the answers before the abort
        std::string lastSend;  // the last command sent before the abort, or ""
    };
    // Each script answers the prompts before the one to be aborted. "value 12" passes and leads to
    // the severity list after command 183, while "value 77" and "value 300" are refused, so the
    // abort meets the note and nothing has been sent. In "choose 2" of the assignment write, the
    // abort meets the second list.
    const Case cases[] = {
        {u"write_alarm_severity_meth", "abort\n", ""},
        {u"write_alarm_severity_meth", "value 12\nabort\n", "Send 183"},
        {u"write_alarm_severity_meth", "value 77\nabort\n", ""},
        {u"read_alarm_severity_meth", "value 12\nabort\n", "Send 183"},
        {u"review_alarm_severity_meth", "ok\nok\nabort\n", "Send 183"},
        {u"select_acknowledge_alarm", "abort\n", ""},
        {u"select_acknowledge_alarm", "value 300\nabort\n", ""},
        {u"write_discrete_assignment_meth", "abort\n", ""},
        {u"write_discrete_assignment_meth", "choose 2\nabort\n", ""},
        {u"read_discrete_assignment_meth", "choose 2\nabort\n", "Send 150"},
        {u"review_discrete_assignment_meth", "ok\nabort\n", "Send 150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.method) + ": " + c.script);
        Frame();
        Lines t = Run(c.method, c.script);
        // An abort by the user is an ordinary end of the run and leaves no error.
        ASSERT_FALSE(error_) << ToUtf8(error_->description);
        // The checks below count back from the end of the transcript. With fewer than three lines
        // the unsigned subtraction would wrap round and index outside it.
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t.back(), "Method aborted by the user");
        EXPECT_EQ(t[t.size() - 2], "Abort: the abort methods run: (none)");
        EXPECT_EQ(t[t.size() - 3], "  > abort");
        Lines sends = Starting(t, "Send ");
        // An empty lastSend demands that no command was sent at all. Otherwise rfind with position
        // 0 tests whether the last one starts with the given text, so index and response are left
        // open.
        if (c.lastSend.empty()) EXPECT_TRUE(sends.empty());
        else EXPECT_TRUE(!sends.empty() && sends.back().rfind(c.lastSend, 0) == 0) << c.lastSend;
    }
}

TEST_F(AlarmAndAssignmentTest, LabelsAndHelps) {
    Frame();
    struct Case {
        const char16_t* method;
        std::string label;
        bool hasHelp;
    };
    // The labels are compared as whole strings, so the order of the languages counts, and it
    // differs from method to method. Only the acknowledge method must have no help.
    const Case cases[] = {
        {u"write_alarm_severity_meth", "Write Severity|fr|Ecrire indice gravité|de|Scheib Alarmstufe", true},
        {u"read_alarm_severity_meth", "Read Severity|fr|Visu indice gravité|de|Lese Alarmstufe", true},
        {u"review_alarm_severity_meth", "Review Severity (All)|de|Stufe überprüfen (Alle)|fr|Visu gravité alarmes (toutes)", true},
        {u"select_acknowledge_alarm", "Acknowledge the selected alarm|de|Bestätigung gewählten Alarm|fr|Acquitter l\u2019alarme sélectionnée", false},
        {u"write_discrete_assignment_meth", "Assign Discretes|fr|Source commande TOR|de|Zuweisung Binär", true},
        {u"read_discrete_assignment_meth", "Read Action Assign|de|Lese Aktion Zuordnung|fr|Visu affectation TOR", true},
        {u"review_discrete_assignment_meth", "Read Action Assign (All)|de|Lese Aktion Zuordnung (Alle)|fr|Visu affectation TOR (toutes)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.method));
        Entry* e = host_->FindEntry(c.method, ITEM_METHOD);
        // The entry is computed before it is dumped; the checks after the loop dump two of these
        // methods again and rely on this call.
        host_->Compute(*e);
        nlohmann::json a = host_->Dump(*e)["attributes"];
        EXPECT_EQ(a["Label"], c.label);
        EXPECT_EQ(a.contains("Help"), c.hasHelp);
    }
    // Two blanks after each full stop inside the English help.
    Entry* e = host_->FindEntry(u"write_alarm_severity_meth", ITEM_METHOD);
    // Only the beginning is compared, up to and including the "|fr|" mark, which proves that the
    // English text ends there. The translations are not checked.
    EXPECT_EQ(host_->Dump(*e)["attributes"]["Help"].get<std::string>().rfind(
                  "Allows the user to change the severity level of an alarm.  The alarms are represented by their alarm number.  For example, A26 is 26 and A102 is 102.|fr|", 0),
              0u);
    // The assignment method's help is the assignment code's.
    host_->Compute(*host_->FindEntry(u"discrete_assignment_code", ITEM_VARIABLE));
    e = host_->FindEntry(u"write_discrete_assignment_meth", ITEM_METHOD);
    EXPECT_EQ(host_->Dump(*e)["attributes"]["Help"], host_->Dump(*host_->FindEntry(u"discrete_assignment_code", ITEM_VARIABLE))["attributes"]["Help"]);
}

}  // namespace
}  // namespace alarm_and_discrete_assignment_test
}  // namespace qz::methods_test
