// Every command that a built method sends, answered with response code 1 (which no command of the
// device defines) while every other answer stays as in a run with every default taken, in a frame
// that has read the device: the method shows the code's text, then takes the same way as after any
// other failing code of the command, never the way of 0. That holds for each choice of each list the
// user meets after the failing code (up to the command's next send or the run's end), the other
// prompts taking their defaults; where the list's own steps say which answers send the command again,
// each answer takes that way. A send whose code the method does not test, or does not show, or tests
// against a few codes of their own, is a row of the table below; every other send is swept without
// one, so a new method or a new send is covered as it comes.
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace response_code_sweep_test {
namespace {

// How a method's own steps take a code other than 0 of one of its sends.
enum class Handling {
    Failure,   // every code but 0 is a failure whose text is shown (every send without a row)
    Ignored,   // the code is not looked at: in a frame that holds the device's values the run goes on as after 0
    NotShown,  // a failure that the method takes without showing the code's text
    OwnCodes,  // the listed codes take a way of their own; every other code but 0 is a failure shown
};

struct SendRule {
    const char* method;  // the method whose own steps send the command (an abort method's sends are its own)
    int32_t command;
    int occurrence;  // the n-th send of the command by the method in a run with every default taken; 0: every one
    Handling handling;
    std::set<int32_t> codes;  // OwnCodes: the codes with a way of their own
    const char* why;
};

// The sends that are not failures shown alike for every code but 0; the first row that fits a send
// holds. A row that no send fits fails the sweep.
const std::vector<SendRule> kRules = {
    // Read-backs and reads that the method does not test.
    {"sensor_setup_meth", 128, 2, Handling::Ignored, {},
     "the read-back after the write is not tested: the run ends after it (D7 tests the read before the write)"},
    {"set_chana", 50, 0, Handling::Ignored, {}, "the read-back of the assignments is not tested: the run ends after it"},
    {"set_chanb", 50, 0, Handling::Ignored, {}, "the read-back of the assignments is not tested: the run ends after it"},
    {"dencal_a", 198, 0, Handling::Ignored, {}, "the read-back of the constants is not tested"},
    {"dencal_b", 198, 0, Handling::Ignored, {}, "the read-back of the constants is not tested"},
    {"dencal_c", 190, 0, Handling::Ignored, {}, "the read-back of the constants is not tested"},
    {"dencal_d", 190, 0, Handling::Ignored, {}, "the read-back of the constants is not tested"},
    {"temp_offset_cal", 175, 0, Handling::Ignored, {}, "the read-back of the calibration factor is not tested"},
    {"temp_slope_cal", 175, 0, Handling::Ignored, {}, "the read-back of the calibration factor is not tested"},
    {"zov_auto_zero", 48, 1, Handling::Ignored, {},
     "the reads while the zeroing runs look at the in-progress bit only; the read after the wait decides (D6)"},
    {"zov_auto_zero", 179, 0, Handling::Ignored, {}, "sent without a status buffer: the method cannot see the code"},
    {"fix_frequency", 197, 0, Handling::Ignored, {}, "sent without a status buffer: the method cannot see the code"},
    {"fix_do_1", 210, 0, Handling::Ignored, {}, "the channel read before the loop test is not tested: the channel the frame holds decides"},
    {"fix_frequency", 210, 0, Handling::Ignored, {}, "the channel read before the loop test is not tested: the channel the frame holds decides"},
    {"fix_do_1", 174, 3, Handling::Ignored, {},
     "the release sent when the user ends the test is not tested: the abort that puts the output back follows"},
    {"abort_auto_zero", 184, 0, Handling::Ignored, {}, "any answer to the stop is passed over: the note follows in every case"},
    // Failures that the method takes without showing the code.
    {"review_alarm_severity_meth", 183, 0, Handling::NotShown, {}, "an alarm the device does not answer with 0 is passed over without a message"},
    {"zov_leave_analog_fixed_current_mode1", 48, 0, Handling::NotShown, {},
     "a failed status read is made again, up to four reads in all, without a message (D6: the device error once all fail)"},
    // Codes with a way of their own.
    {"set_chanb", 211, 0, Handling::OwnCodes, {15}, "an invalid channel B and C combination has a message of its own"},
    {"fix_do_1", 174, 0, Handling::OwnCodes, {2, 9, 10}, "invalid selection, index and state out of range are shown and the user chooses again"},
    {"fix_frequency", 145, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the user chooses again"},
    {"fix_ao_1", 66, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the user chooses again"},
    {"analog_1_trim", 67, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the reading is asked again"},
    {"analog_1_trim", 68, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the reading is asked again"},
    {"scaled_dac_trim", 45, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the reading is asked again"},
    {"scaled_dac_trim", 46, 0, Handling::OwnCodes, {3, 4}, "too high and too low are shown and the reading is asked again"},
    {"zov_leave_analog_fixed_current_mode1", 66, 0, Handling::OwnCodes, {11}, "in multidrop mode the retries end without a message"},
};

// What a method's run needs besides the defaults so that it reaches every command it can send:
// values that the frame and the device hold (as `ddhost run --set` gives them), and device replies.
struct RunSetup {
    const char* method;
    std::vector<std::pair<std::u16string, Variant>> values;
    std::string replies;  // script lines `device C ...`
    const char* why;
};

const std::vector<RunSetup> kSetups = {
    {"fix_do_1", {{u"chan_b", Variant::I2(4)}}, "", "the loop test runs only with channel B as the discrete output"},
    {"zov_leave_analog_fixed_current_mode1", {}, "device 48 byte 5=2\n", "the release is sent only while the device reports the output fixed"},
};

// Lists whose own steps say which answers give up after a failing code and which send the command
// again: the list as shown, and the options that give up; every other index, leaving the list
// included, sends the command again. A row that no list fits fails the sweep.
struct RetryList {
    const char* shown;
    std::set<int32_t> givingUp;
    const char* why;
};

const std::vector<RetryList> kRetryLists = {
    {"Select: A problem was detected [0 Abort; 1 Fix and Retry]", {0},
     "the calibrations: index 0 (\"Abort\") gives up, any other index is \"Fix and Retry\""},
};

constexpr int32_t kSwept = 1;  // the code every send is answered with in turn
// The device's answer to a request it got short, a code with a meaning of its own to the frame: not
// taken as the other failing code.
constexpr int32_t kShortRequest = ::qz::host::kTooFewDataBytes;

// Whether the line, after its indent (an abort method's lines are indented), starts with the prefix.
bool Says(const std::string& line, const std::string& prefix) {
    const size_t at = line.find_first_not_of(' ');
    return at != std::string::npos && line.compare(at, prefix.size(), prefix) == 0;
}

bool IsSend(const std::string& line) { return Says(line, "Send "); }

// The number of the command a send line names, and the response code it came back with.
int32_t CommandOf(const std::string& sendLine) { return std::stoi(sendLine.substr(sendLine.find("Send ") + 5)); }
int32_t CodeOf(const std::string& sendLine) { return std::stoi(sendLine.substr(sendLine.rfind(" -> ") + 4)); }

// The transcript lines of the sends, in order.
std::vector<size_t> SendLines(const Lines& t) {
    std::vector<size_t> at;
    for (size_t i = 0; i < t.size(); ++i)
        if (IsSend(t[i])) at.push_back(i);
    return at;
}

// The method whose own steps made each send: the run's method, or the abort method it runs nested
// (whose lines are indented under "Abort method NAME:").
std::vector<std::string> Owners(const Lines& t, const std::string& method) {
    std::vector<std::string> owners;
    std::string nested;
    const std::string abortMethod = "Abort method ";
    for (const std::string& line : t) {
        if (Says(line, abortMethod) && line.back() == ':') {
            const size_t at = line.find(abortMethod) + abortMethod.size();
            nested = line.substr(at, line.size() - at - 1);
        }
        if (IsSend(line)) owners.push_back(line[0] == ' ' ? nested : method);
    }
    return owners;
}

std::string ResponseShown(int32_t command, int32_t code) {
    return "Response of command " + std::to_string(command) + ": " + std::to_string(code) + " ";
}

// The transcript with the code of the send at `line` and every display of that code for the
// command before the command goes out again written alike, so that runs answered with different
// failing codes compare.
Lines Normalised(Lines t, size_t line, int32_t command, int32_t code) {
    std::string& send = t[line];
    send = send.substr(0, send.rfind(" -> ")) + " -> (code)";
    const std::string shown = ResponseShown(command, code);
    for (size_t i = line + 1; i < t.size() && !(IsSend(t[i]) && CommandOf(t[i]) == command); ++i)
        if (Says(t[i], shown)) t[i] = t[i].substr(0, t[i].find(shown)) + "Response of command " + std::to_string(command) + ": (code)";
    return t;
}

std::string ReplyLine(int32_t command, const DeviceReply& reply) {
    std::string line = "device " + std::to_string(command) + " code " + std::to_string(reply.responseCode);
    if (reply.deviceStatus) line += " status " + std::to_string(reply.deviceStatus);
    for (const auto& [index, byte] : reply.bytes) line += " byte " + std::to_string(index) + "=" + std::to_string(byte);
    return line + "\n";
}

// A user's answer, on the line after its prompt (an abort method's lines are indented): what it
// answered ("ok", "choose N", ...), or nothing for another line.
std::optional<std::string> AnswerOn(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || line.compare(at, 2, "> ") != 0) return std::nullopt;
    return line.substr(at + 2);
}

// A list the user chooses from, as shown: "Select: PROMPT [0 A; 1 B]".
bool IsList(const std::string& line) { return Says(line, "Select: "); }

// The number of options of a list as shown (an option's text holds no ';').
int32_t OptionsOf(const std::string& list) {
    const std::string options = list.substr(list.rfind(" [0 "));
    int32_t count = 1;
    for (size_t at = options.find("; "); at != std::string::npos; at = options.find("; ", at + 2)) ++count;
    return count;
}

// The answer that takes the option of a list; -1 leaves the list without choosing.
std::string Choosing(int32_t option) { return option < 0 ? "cancel" : "choose " + std::to_string(option); }

// A list of a run: how many prompts came before it, its line in the transcript, its options.
struct ListShown {
    size_t prompt;
    size_t line;
    int32_t options;
};

// The lists shown after the send at `line`, up to the next send of the command or the run's end.
std::vector<ListShown> ListsAfter(const Lines& t, size_t line, int32_t command) {
    std::vector<ListShown> lists;
    size_t prompts = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (i > line && IsSend(t[i]) && CommandOf(t[i]) == command) break;
        if (!AnswerOn(t[i + 1])) continue;
        if (i > line && IsList(t[i])) lists.push_back({prompts, i, OptionsOf(t[i])});
        ++prompts;
    }
    return lists;
}

// Whether the lines after the user's answer go on as the run does after the command is accepted:
// they end with the lines that follow the accepted send, the command not sent again before them.
bool GoesOnAsAccepted(const Lines& after, const Lines& accepted, int32_t command) {
    if (accepted.size() > after.size()) return false;
    const size_t from = after.size() - accepted.size();
    return std::equal(accepted.begin(), accepted.end(), after.begin() + from) &&
           std::none_of(after.begin(), after.begin() + from, [&](const std::string& l) { return IsSend(l) && CommandOf(l) == command; });
}

// An answer given at one prompt of a run: the run's prompt number `prompt` (0 first) is a list, and
// the user takes its option (-1: leaves it).
struct Answer {
    size_t prompt;
    int32_t option;
};

class ResponseCodeSweep : public MethodTest {
protected:
    // A run in a frame that has read the device, with the method's setup and the device's replies, in
    // which the user takes every default, or gives the answer at its prompt and every other default.
    Lines RunWith(const std::u16string& method, const RunSetup* setup, const std::string& replies,
                  const std::optional<Answer>& answer = std::nullopt) {
        FrameThatReadsTheDevice();
        if (setup)
            for (const auto& [name, value] : setup->values) {
                given_.emplace_back(name, value);
                host_->SetValue(*host_->FindEntry(name, ITEM_VARIABLE), value);
            }
        Lines t = answer ? RunAnswering(method, replies, *answer) : RunWithDefaults(method, 0, replies);
        EXPECT_FALSE(error_) << ToUtf8(error_->description);
        return t;
    }
    // A run as RunWithDefaults makes one, its user giving the answer at its prompt.
    Lines RunAnswering(const std::u16string& method, const std::string& replies, const Answer& answer) {
        session_.reset();
        NewDevice();
        std::istringstream in(replies);
        ScriptedUser::FromStream(in, "script", *device_);
        refused_.str("");
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::Interactive(Answering(answer), refused_, *device_));
        Lines t = Start(method, false, "en");
        EXPECT_EQ(refused_.str(), "") << "an answer does not fit its prompt";
        return t;
    }
    // The lines of a user who answers every prompt as the default user does (ok; a list's first
    // option, its last when the same list comes a third time), but the answer's prompt with it.
    ::qz::host::LineSource Answering(const Answer& answer) {
        return [this, answer, asked = size_t(0), listsShown = std::map<std::string, int>()](
                   std::string& line, std::optional<std::chrono::steady_clock::time_point>) mutable {
            // The prompt asked is the transcript's last line.
            const std::string& prompt = session_->Transcript().back();
            const std::string list = IsList(prompt) ? prompt.substr(prompt.find_first_not_of(' ')) : std::string();
            const int shown = list.empty() ? 0 : ++listsShown[list];
            if (asked++ == answer.prompt) line = Choosing(answer.option);
            else if (list.empty()) line = "ok";
            else line = Choosing(shown >= 3 ? OptionsOf(list) - 1 : 0);
            return ::qz::host::InputRead::Line;
        };
    }
    // The replies of a run in which send n of the baseline is answered with the code and every other
    // call as in the baseline (a call past the baseline's calls of the command as its last).
    static std::string Replies(const RunSetup* setup, const std::vector<SentCommand>& baseline, size_t n, int32_t code) {
        const int32_t command = baseline[n].number;
        std::string script;
        std::istringstream lines(setup ? setup->replies : "");
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("device " + std::to_string(command) + " ", 0) != 0) script += line + "\n";
        std::vector<DeviceReply> replies;
        size_t call = 0;
        for (size_t i = 0; i < baseline.size(); ++i) {
            if (baseline[i].number != command) continue;
            if (i == n) call = replies.size();
            replies.push_back(baseline[i].reply);
        }
        if (call + 1 == replies.size()) replies.push_back(replies[call]);
        replies[call].responseCode = code;
        for (const DeviceReply& r : replies) script += ReplyLine(command, r);
        return script;
    }
    // A code other than 0 and 1 that the command defines as no warning and that has no way of its
    // own here; "not implemented" for a command the device does not define.
    int32_t OtherFailingCode(int32_t command, const std::set<int32_t>& own) const {
        for (int32_t code = 2; code < 256; ++code)
            if (code != kShortRequest && !own.count(code) && !device_->Accepted(command, code) && !device_->ResponseText(command, code).empty())
                return code;
        return kCommandNotImplemented;
    }

    std::ostringstream refused_;  // the answers a user's prompt did not take
};

TEST_F(ResponseCodeSweep, EverySendAnsweredWithCode1ShowsItAndTakesTheWayOfAFailure) {
    FrameThatReadsTheDevice();
    std::vector<std::u16string> methods;
    for (const Entry& e : host_->Entries())
        if (e.kind == ITEM_METHOD) methods.push_back(e.name);
    std::set<const SendRule*> rulesUsed;
    std::set<const RunSetup*> setupsUsed;
    std::set<const RetryList*> retryListsUsed;
    size_t sweptMethods = 0;
    for (const std::u16string& method : methods) {
        const std::string name = ToUtf8(method);
        const RunSetup* setup = nullptr;
        for (const RunSetup& s : kSetups)
            if (name == s.method) setup = &s;
        const Lines baseline = RunWith(method, setup, setup ? setup->replies : "");
        const std::vector<SentCommand> sent = device_->Sent();
        const std::vector<size_t> sendLines = SendLines(baseline);
        const std::vector<std::string> owners = Owners(baseline, name);
        ASSERT_EQ(sendLines.size(), sent.size()) << name;
        if (sent.empty()) continue;
        ++sweptMethods;
        if (setup) setupsUsed.insert(setup);
        SCOPED_TRACE(setup ? std::string("set up: ") + setup->why : std::string("no setup"));
        std::map<std::pair<std::string, int32_t>, int> occurrences;
        for (size_t n = 0; n < sent.size(); ++n) {
            const int32_t command = sent[n].number;
            const std::string& owner = owners[n];
            const int occurrence = ++occurrences[{owner, command}];
            SCOPED_TRACE(name + ": send " + std::to_string(n + 1) + " of the run, command " + std::to_string(command) + ", send " +
                         std::to_string(occurrence) + " of it by " + owner);
            const SendRule* rule = nullptr;
            for (const SendRule& r : kRules)
                if (!rule && owner == r.method && command == r.command && (r.occurrence == 0 || r.occurrence == occurrence)) rule = &r;
            if (rule) rulesUsed.insert(rule);
            SCOPED_TRACE(rule ? std::string("row: ") + rule->why : std::string("no row"));
            const Handling handling = rule ? rule->handling : Handling::Failure;
            const std::set<int32_t> own = rule ? rule->codes : std::set<int32_t>{};
            const size_t line = sendLines[n];
            ASSERT_FALSE(device_->Accepted(command, kSwept)) << "the command defines code 1 as a warning";

            // Answered with 0 (the baseline, where it answered so), with 1 and with another failing code.
            const Lines ok = sent[n].reply.responseCode == 0 ? baseline : RunWith(method, setup, Replies(setup, sent, n, 0));
            const Lines one = RunWith(method, setup, Replies(setup, sent, n, kSwept));
            const std::vector<size_t> oneSends = SendLines(one);
            ASSERT_GT(oneSends.size(), n);
            ASSERT_EQ(oneSends[n], line);
            ASSERT_TRUE(std::equal(baseline.begin(), baseline.begin() + line, one.begin())) << "the run differs before the send";
            ASSERT_EQ(CodeOf(one[line]), kSwept) << one[line];
            const Lines okNormal = Normalised(ok, line, command, 0);
            const Lines oneNormal = Normalised(one, line, command, kSwept);
            if (handling == Handling::Ignored) {
                EXPECT_EQ(oneNormal, okNormal) << "a code the method does not test changes its way";
                continue;
            }
            // The code's text is shown before the command goes out again and before the run ends (most
            // bodies show it at once; some send a read-back or show a timed text first).
            if (handling != Handling::NotShown) {
                bool shown = false;
                for (size_t i = line + 1; i < one.size() && !shown && !(IsSend(one[i]) && CommandOf(one[i]) == command); ++i)
                    shown = Says(one[i], ResponseShown(command, kSwept));
                EXPECT_TRUE(shown) << "code 1 is not shown before the command goes out again or the run ends";
            }
            // Never the way of success.
            EXPECT_FALSE(std::equal(oneNormal.begin() + line + 1, oneNormal.end(), okNormal.begin() + line + 1, okNormal.end()))
                << "code 1 takes the way of code 0";
            // The way of any other failing code.
            const int32_t other = OtherFailingCode(command, own);
            const Lines otherNormal = Normalised(RunWith(method, setup, Replies(setup, sent, n, other)), line, command, other);
            EXPECT_EQ(oneNormal, otherNormal) << "code 1 does not take the way of code " << other;
            // Each choice of each list after the failing code (and leaving it), every other prompt
            // taking its default: the way of the other failing code with that choice, and not the way
            // of an accepted command.
            const Lines accepted(ok.begin() + line + 1, ok.end());
            for (const ListShown& list : ListsAfter(one, line, command))
                for (int32_t option = -1; option < list.options; ++option) {
                    const Answer answer{list.prompt, option};
                    SCOPED_TRACE("at \"" + one[list.line] + "\", the user answers " + Choosing(option));
                    const Lines oneChosen = RunWith(method, setup, Replies(setup, sent, n, kSwept), answer);
                    ASSERT_GT(oneChosen.size(), list.line + 1);
                    ASSERT_TRUE(std::equal(one.begin(), one.begin() + list.line + 1, oneChosen.begin())) << "the run differs before the list";
                    ASSERT_EQ(AnswerOn(oneChosen[list.line + 1]), Choosing(option)) << oneChosen[list.line + 1];
                    if (AnswerOn(one[list.line + 1]) == Choosing(option)) {
                        EXPECT_EQ(oneChosen, one) << "the user's other answers are not the defaults";
                    }
                    const Lines otherChosen = RunWith(method, setup, Replies(setup, sent, n, other), answer);
                    EXPECT_EQ(Normalised(oneChosen, line, command, kSwept), Normalised(otherChosen, line, command, other))
                        << "code 1 does not take the way of code " << other;
                    EXPECT_FALSE(GoesOnAsAccepted(Lines(oneChosen.begin() + list.line + 2, oneChosen.end()), accepted, command))
                        << "after code 1 the run goes on as after code 0";
                    // The way the list's own steps give the answer.
                    for (const RetryList& retry : kRetryLists) {
                        if (!Says(one[list.line], retry.shown)) continue;
                        retryListsUsed.insert(&retry);
                        const bool sentAgain = std::any_of(oneChosen.begin() + list.line + 2, oneChosen.end(),
                                                           [&](const std::string& l) { return IsSend(l) && CommandOf(l) == command; });
                        EXPECT_EQ(sentAgain, !retry.givingUp.count(option)) << retry.why;
                    }
                }
            // A code listed with a way of its own takes one.
            for (int32_t code : own) {
                const Lines ownNormal = Normalised(RunWith(method, setup, Replies(setup, sent, n, code)), line, command, code);
                EXPECT_NE(ownNormal, otherNormal) << "code " << code << " takes no way of its own";
            }
        }
    }
    EXPECT_GT(sweptMethods, 0u);
    for (const SendRule& r : kRules)
        EXPECT_TRUE(rulesUsed.count(&r)) << "no send fits the row of " << r.method << ", command " << r.command;
    for (const RunSetup& s : kSetups) EXPECT_TRUE(setupsUsed.count(&s)) << "no method sends with the setup of " << s.method;
    for (const RetryList& r : kRetryLists) EXPECT_TRUE(retryListsUsed.count(&r)) << "no list after a failing code is " << r.shown;
}

}  // namespace
}  // namespace response_code_sweep_test
}  // namespace qz::methods_test
