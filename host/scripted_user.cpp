// The user of a method run, answering its prompts from a script: a file, or the terminal line by line.
#include "host/scripted_user.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#include "host/value_text.h"
#include "platform/echo.h"

namespace qz::host {

namespace {
// Turns script lines into answers checked against a method's prompts. A script read whole is
// parsed up front: its answers are queued in order, while its device lines act on the simulated
// device and queue nothing. Piped or typed input goes through the same parser, a line at a time,
// when a prompt needs it. Next gets an answer from ReadAnswer and lets Problem test it; a misfit
// raises for a whole script and is reported and asked again otherwise. Interrupts and the end of
// input become abort answers, and the flags they leave decide what later prompts get.
constexpr char kEndOfInput[] = "(end of input)";
constexpr char kInterrupted[] = "(interrupted)";
// Shared by the check on the reported size and the one in the read loop, so both refusals read
// alike.
const std::string kTooLarge = "it is larger than " + std::to_string(ScriptedUser::kMostScriptBytes) + " bytes";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const char* KindName(PromptKind kind) {
    switch (kind) {
        case PromptKind::Acknowledge: return "an acknowledgement";
        case PromptKind::Delay: return "a timed message";
        case PromptKind::Message: return "a message";
        case PromptKind::Select: return "a list";
        case PromptKind::EditValue: return "a value prompt";
    }
    return "a prompt";
}

// A whole number as written, within [low, high]: hexadecimal after 0x, else decimal, whatever zeros lead it.
std::optional<int32_t> Number(const std::string& text, int32_t low, int32_t high) {
    // The sign is skipped only to find the base; stoll still gets the whole text. So "-0x10" is
    // read in base 16 as -16, and "010" is 10, since base 0, which would take it as octal, is
    // never passed.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    const int base = digits.starts_with("0x") || digits.starts_with("0X") ? 16 : 10;
    try {
        size_t used = 0;
        long long n = std::stoll(text, &used, base);
        // "12abc" stops after two characters and is refused. The range is tested on the long long,
        // before narrowing, so 4294967296 is refused instead of wrapping to 0.
        if (used != text.size() || n < low || n > high) return std::nullopt;
        return int32_t(n);
    } catch (const std::logic_error&) {  // no number, or one beyond a long long (a lack of memory is passed on)
        return std::nullopt;
    }
}

}  // namespace

LineEnd FindLineEnd(std::string_view text, size_t from) {
    const size_t at = text.find_first_of("\r\n", from);
    if (at == std::string_view::npos) return {};
    // In "a\r\nb" the end is at 1 and takes 2 bytes, so the pair counts as one line end and adds
    // no empty line to the numbering.
    return {at, text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2u : 1u};
}

ScriptedUser ScriptedUser::FromStream(std::istream& in, std::string source, SimulatedDevice& device) {
    return FromText(std::string(std::istreambuf_iterator<char>(in), {}), std::move(source), device);
}

ScriptedUser ScriptedUser::FromText(std::string_view text, std::string source, SimulatedDevice& device) {
    // The empty line source marks a script read whole: Next then raises on a misfit, and
    // LeftUnused has something to report. The error stream may be null because it is used only
    // when there is a line source.
    ScriptedUser user({}, nullptr, std::move(source), device);
    for (size_t start = 0; start < text.size();) {
        const LineEnd end = FindLineEnd(text, start);
        const size_t stop = end.at == std::string_view::npos ? text.size() : end.at;
        // The number goes up for skipped and device lines too, so that errors name the line as an
        // editor counts it.
        if (auto answer = user.Parse(std::string(text.substr(start, stop - start)), ++user.lines_)) user.answers_.push_back(*answer);
        // Without a final line end, stop is the text's size and the end takes 0 bytes, which ends
        // the loop. A final line end adds no empty line after it.
        start = stop + end.bytes;
    }
    return user;
}

ScriptedUser ScriptedUser::FromFile(const std::string& path, SimulatedDevice& device) {
    auto refuse = [&](const std::string& why) {
        Throw(E_INVALIDARG, u"ScriptedUser", FromUtf8("cannot use the script " + QuotedShort(path) + ": " + why));
    };
    // What the path names is checked before it is opened (a device is not opened at all) and
    // again on the descriptor that is read.
    auto check = [&](const struct stat& st) {
        if (S_ISDIR(st.st_mode)) refuse("it is a folder");
        // A pipe is let through although its size is not known beforehand; the limit on it is kept
        // by the read loop.
        if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) refuse("it is not a regular file");
        if (S_ISREG(st.st_mode) && uintmax_t(st.st_size) > kMostScriptBytes) refuse(kTooLarge);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) refuse(std::strerror(errno));
    check(st);
    // Opening a named pipe waits here until some process opens it for writing.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) refuse(std::strerror(errno));
    std::string text;
    // The error is kept in a variable and raised only inside the try block, so that the descriptor
    // is closed on this path too.
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    try {
        if (error) refuse(std::strerror(error));
        check(st);
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A signal that arrives before any byte was read is no failure of the file, so the
            // read is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) refuse(std::strerror(errno));
            if (n == 0) break;
            text.append(chunk, size_t(n));
            // Needed besides the size check, as a pipe tells no size and a regular file may grow
            // while it is read. The text passes the limit by at most one chunk before this refuses
            // it.
            if (text.size() > kMostScriptBytes) refuse(kTooLarge);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return FromText(text, UnquotedShort(path), device);
}

ScriptedUser ScriptedUser::Interactive(LineSource read, std::ostream& errors, SimulatedDevice& device) {
    return ScriptedUser(std::move(read), &errors, "input", device);
}

ScriptedUser ScriptedUser::AtTerminal(LineSource read, std::ostream& out, std::ostream& errors, SimulatedDevice& device) {
    ScriptedUser user(std::move(read), &errors, "input", device);
    // Setting this stream is the whole difference from Interactive: ReadAnswer then prints markers
    // and gives timed and plain messages a deadline.
    user.out_ = &out;
    return user;
}

ScriptedUser ScriptedUser::Defaults(SimulatedDevice& device) {
    ScriptedUser user({}, nullptr, "defaults", device);
    // Next tests this flag before anything else, so this user neither reads a line nor hears an
    // interrupt.
    user.defaults_ = true;
    return user;
}

void ScriptedUser::Fail(int line, const std::string& message) const {
    Throw(E_INVALIDARG, u"ScriptedUser", FromUtf8(source_ + " line " + std::to_string(line) + ": " + message));
}

std::optional<ScriptAnswer> ScriptedUser::Parse(const std::string& raw, int line) {
    std::string text = raw;
    if (line == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // Blanks after the line's last word part nothing.
    text.erase(std::min(text.size(), text.find_last_not_of(kBlanks) + 1));
    std::istringstream words(text);
    std::string word;
    // A line of blanks was erased whole above, as npos + 1 wraps to 0, so it yields no word and is
    // skipped like a comment.
    if (!(words >> word) || word[0] == '#') return std::nullopt;
    std::string rest;
    // Takes the remainder as one string with its inner blanks, so "value two words" gives "two
    // words". With nothing after the first word it stays empty.
    std::getline(words >> std::ws, rest);
    ScriptAnswer a;
    a.line = line;
    a.text = text;
    if (word == "ok" || word == "abort" || word == "cancel") {
        if (!rest.empty()) Fail(line, "'" + word + "' takes nothing after it");
        a.kind = word == "ok" ? ScriptAnswer::Kind::Ok : word == "abort" ? ScriptAnswer::Kind::Abort : ScriptAnswer::Kind::Cancel;
        return a;
    }
    if (word == "choose") {
        // Only a non-negative number is asked for here. How many options there are is known at the
        // prompt, so Problem tests the upper limit.
        auto n = Number(rest, 0, INT32_MAX);
        if (!n) Fail(line, "'choose' needs an option number (0, 1, ...)");
        a.kind = ScriptAnswer::Kind::Choose;
        a.choice = *n;
        return a;
    }
    if (word == "value") {
        if (rest.empty()) Fail(line, "'value' needs the value to enter");
        a.kind = ScriptAnswer::Kind::Value;
        // Kept as text, because the type it must have depends on the prompt that takes it; Problem
        // converts it.
        a.value = rest;
        return a;
    }
    if (word != "device") Fail(line, "unknown answer " + QuotedShort(word) + " (" + kAnswers + ")");
    std::istringstream args(rest);
    std::string first;
    args >> first;
    if (first == "set") {
        // device set NAME=VALUE: the value is everything after the first '=' up to the line's last word, blanks included.
        const size_t start = rest.find_first_not_of(kBlanks, first.size());
        const std::string assignment = start == std::string::npos ? std::string() : rest.substr(start);
        const size_t eq = assignment.find('=');
        // A blank before the '=' is refused, one after it is not: "a b=1" fails, while "a=b c"
        // gives the name "a" and the value "b c". An empty name fails as well.
        if (eq == std::string::npos || eq == 0 || assignment.find_first_of(kBlanks) < eq) Fail(line, "'device set' needs NAME=VALUE");
        const std::string name = assignment.substr(0, eq), given = assignment.substr(eq + 1);
        const Reading read = device_->Read(name, given);
        if (read.beyondRange) Fail(line, "'device set' " + CutShort(name) + ": " + read.why);
        if (!read.why.empty()) Fail(line, "'device set': " + read.why);
        // Takes effect while parsing. In a script read whole this is therefore done before the
        // first prompt, wherever the line stands; in input read line by line, it happens when the
        // line is reached.
        device_->SetValue(FromUtf8(name), read.value);
        return std::nullopt;
    }
    if (first == "verification") {
        // device verification pass|fail-left|fail-right|never|abort CODE|state N [after READS]
        using Outcome = VerificationPlan::Outcome;
        const std::map<std::string, Outcome> outcomes = {{"pass", Outcome::Pass}, {"fail-left", Outcome::FailLeft},
                                                         {"fail-right", Outcome::FailRight}, {"never", Outcome::Never},
                                                         {"abort", Outcome::AbortCode}, {"state", Outcome::State}};
        // This word hides the outer one on purpose of the messages below, which name the outcome
        // rather than "device".
        std::string word, value;
        args >> word;
        auto outcome = outcomes.find(word);
        if (outcome == outcomes.end())
            Fail(line, "'device verification' needs pass, fail-left, fail-right, never, abort CODE or state N");
        VerificationPlan plan;
        plan.outcome = outcome->second;
        if (plan.outcome == Outcome::AbortCode || plan.outcome == Outcome::State) {
            // A missing number is treated like a bad one. The lower limit is 1 for an abort code
            // and 0 for a state.
            auto n = args >> value ? Number(value, plan.outcome == Outcome::AbortCode ? 1 : 0, 255) : std::nullopt;
            if (!n) Fail(line, "'" + word + "' needs " + (plan.outcome == Outcome::AbortCode ? "an abort code 1-255" : "a state 0-255"));
            plan.value = *n;
        }
        // Without a further word the plan keeps its default number of reads; "pass after 3" sets
        // it to 3.
        if (args >> value) {
            std::string reads;
            auto n = value == "after" && args >> reads ? Number(reads, 1, 1000) : std::nullopt;
            // The extra extraction looks for a word too many, so "after 3 x" is refused.
            if (!n || (args >> value)) Fail(line, "'device verification' ends with 'after READS' (1-1000) or nothing");
            plan.reads = *n;
        }
        device_->PlanVerification(plan, line);
        return std::nullopt;
    }
    auto command = Number(first, 0, 255);
    if (!command) Fail(line, "'device' needs a command number 0-255, 'set' or 'verification'");
    DeviceReply reply;
    std::string key;
    // Settings come in pairs of key and value, in whatever order. A repeated one overwrites the
    // earlier: "code 1 code 2" leaves 2.
    while (args >> key) {
        std::string value;
        if (!(args >> value)) Fail(line, QuotedShort(key) + " needs a value");
        if (key == "code" || key == "status") {
            auto n = Number(value, 0, 255);
            if (!n) Fail(line, "'" + key + "' needs a byte 0-255");
            (key == "code" ? reply.responseCode : reply.deviceStatus) = *n;
        } else if (key == "byte") {
            size_t eq = value.find('=');
            // The limit follows XMTR_STATUS_SIZE, but the message below has its numbers written
            // out, so the two must be kept in step.
            auto index = eq == std::string::npos ? std::nullopt : Number(value.substr(0, eq), 0, XMTR_STATUS_SIZE - 1);
            // Both sides go through Number, so "2=0x1F" puts 31 at index 2.
            auto byte = eq == std::string::npos ? std::nullopt : Number(value.substr(eq + 1), 0, 255);
            if (!index || !byte) Fail(line, "'byte' needs INDEX=VALUE with an index 0-24 and a byte 0-255");
            reply.bytes[*index] = uint8_t(*byte);
        } else {
            Fail(line, "unknown device setting " + QuotedShort(key) + " (code, status or byte)");
        }
    }
    // Handed over only once the whole line has parsed, so a bad line that is reported and typed
    // again leaves no half-made reply behind.
    device_->Script(*command, reply, line);
    return std::nullopt;
}

std::string ScriptedUser::LeftUnused() const {
    // Line by line nothing is read ahead of need, and the default user has no script, so neither
    // can leave anything over.
    if (read_ || defaults_) return {};
    std::string note;
    // ReadAnswer removes each answer it gives, so what remains here was never given, and the front
    // one is the earliest.
    if (!answers_.empty())
        note = answers_.size() == 1 ? "1 answer left unused, at line " + std::to_string(answers_.front().line)
                                    : std::to_string(answers_.size()) + " answers left unused, the first at line " +
                                          std::to_string(answers_.front().line);
    const std::vector<SimulatedDevice::UnusedReply> replies = device_->UnusedReplies();
    if (!replies.empty()) {
        note += (note.empty() ? "" : "; ") +
                (replies.size() == 1 ? std::string("a device reply") : std::to_string(replies.size()) + " device replies") +
                " left unused:";
        for (size_t i = 0; i < replies.size(); ++i)
            note += (i ? ", " : " ") +
                    (replies[i].verification ? std::string("device verification") : "command " + std::to_string(replies[i].command)) +
                    " at line " + std::to_string(replies[i].line);
    }
    return note.empty() ? note : source_ + ": " + note;
}

// Call it only when the output stream is set. No line feed follows the marker, so it is flushed to
// be visible before the wait for input starts.
void ScriptedUser::Marker(const PromptShown& prompt) const {
    std::string takes;
    switch (prompt.kind) {
        case PromptKind::Acknowledge: takes = "ok"; break;
        case PromptKind::Message: takes = "passes at once"; break;
        case PromptKind::Delay: takes = "passes in " + std::to_string(prompt.seconds) + " s, or ok"; break;
        case PromptKind::Select:
            // Three options show as "choose 0-2"; one or none shows as "choose 0".
            takes = (prompt.options > 1 ? "choose 0-" + std::to_string(prompt.options - 1) : std::string("choose 0")) + ", cancel";
            break;
        case PromptKind::EditValue: takes = "value X, or ok to keep it"; break;
    }
    *out_ << "[" << takes << ", abort] > " << std::flush;
}

ScriptAnswer ScriptedUser::Aborting(InputRead why) {
    ended_ = why == InputRead::End;
    // Stays set once an interrupt has come, because ReadAnswer needs it later, when a script runs
    // out, to choose between an abort and an error.
    interrupted_ = interrupted_ || why == InputRead::Interrupt;
    ScriptAnswer a;
    // An abort fits every kind of prompt, so Problem does not reject it and the line number left
    // at 0 reaches no message.
    a.kind = ScriptAnswer::Kind::Abort;
    a.text = why == InputRead::End ? kEndOfInput : kInterrupted;
    return a;
}

std::optional<ScriptAnswer> ScriptedUser::ReadAnswer(const PromptShown& prompt) {
    // An interrupt that came since the last prompt aborts at this one, before any answer is taken.
    if (interrupts_ && interrupts_()) return Aborting(InputRead::Interrupt);
    if (!answers_.empty()) {
        ScriptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // Once the input has ended, the abort methods' prompts take their defaults.
    if (ended_) {
        ScriptAnswer a = Default(prompt);
        // The text tells that the input ended, in place of the default that was taken.
        a.text = kEndOfInput;
        return a;
    }
    // A script used up after an interrupt ends as piped input ends: the prompts after take their defaults.
    if (!read_) return interrupted_ ? std::optional(Aborting(InputRead::End)) : std::nullopt;
    // At the terminal a timed message waits for its time only, and a plain message for no time;
    // elsewhere they take a line.
    std::optional<std::chrono::steady_clock::time_point> until;
    // The deadline is set once, before the loop, so skipped, device or bad lines typed meanwhile
    // do not lengthen the wait. An answer that does not fit makes Next call again, which starts
    // the time anew.
    if (out_ && prompt.kind == PromptKind::Delay) until = std::chrono::steady_clock::now() + std::chrono::seconds(std::max(prompt.seconds, 0));
    if (out_ && prompt.kind == PromptKind::Message) until = std::chrono::steady_clock::now();
    if (out_) Marker(prompt);
    std::string text;
    for (;;) {
        InputRead got = read_(text, until);
        // A wait that ends without a line ends the marker's line.
        if (out_ && got != InputRead::Line) *out_ << "\n";
        if (got == InputRead::Timeout) {
            // Left at its default kind, ok, which fits the timed and plain messages, the only
            // prompts given a deadline.
            ScriptAnswer a;
            a.text = prompt.kind == PromptKind::Delay ? "(passed after " + std::to_string(prompt.seconds) + " s)" : "(passed at once)";
            return a;
        }
        // Reading stopped at the cap, so the line's whole size is not known.
        if (got == InputRead::TooLong)
            Fail(++lines_, "the line is longer than " + std::to_string(kMostLineBytes) + " bytes (it starts " +
                               QuotedShort(text, '\'', kShownBytes, WholeSize::Unknown) + ")");
        // The end of input (Ctrl-D at the terminal) and an interrupt (Ctrl-C) abort at this prompt.
        if (got == InputRead::End || got == InputRead::Interrupt) return Aborting(got);
        try {
            // Blank, comment and device lines give no answer, so the loop reads on for the same
            // prompt.
            if (auto answer = Parse(text, ++lines_)) return answer;
        } catch (const ComError& e) {
            // A lack of memory is not the typist's mistake and ends the run; other errors are
            // printed and the prompt waits again.
            if (IsOutOfMemory(e.Number())) throw;
            *errors_ << Escaped(ToUtf8(e.Info().description)) << "\n";
        }
        if (out_) Marker(prompt);
    }
}

ScriptAnswer ScriptedUser::Default(const PromptShown& prompt) {
    ScriptAnswer a;
    // A list starts from choice 0. Showings are counted by the prompt's text, so lists with the
    // same text share a count; with 4 options, the third showing gets 3.
    a.kind = prompt.kind == PromptKind::Select ? ScriptAnswer::Kind::Choose : ScriptAnswer::Kind::Ok;
    // A list shown for the third time gets its last option, so that a menu loop ends.
    if (prompt.kind == PromptKind::Select && ++listsShown_[prompt.shown] >= 3) a.choice = std::max(prompt.options - 1, 0);
    a.text = prompt.kind == PromptKind::Select ? "choose " + std::to_string(a.choice) : "ok";
    return a;
}

// Matches the answer's kind to the prompt's first, then its content. An answer is changed only
// when a value fits: its converted form is stored for the caller.
std::string ScriptedUser::Problem(ScriptAnswer& a, const PromptShown& prompt) const {
    if (a.kind == ScriptAnswer::Kind::Choose && prompt.kind != PromptKind::Select)
        return "'choose' does not answer " + std::string(KindName(prompt.kind));
    if (a.kind == ScriptAnswer::Kind::Cancel && prompt.kind != PromptKind::Select)
        return "'cancel' does not answer " + std::string(KindName(prompt.kind));
    if (a.kind == ScriptAnswer::Kind::Value && prompt.kind != PromptKind::EditValue)
        return "'value' does not answer " + std::string(KindName(prompt.kind));
    if (a.kind == ScriptAnswer::Kind::Ok && prompt.kind == PromptKind::Select) return "a list needs 'choose N'";
    // Options count from 0, so with 3 options choice 3 is refused. An empty list refuses every
    // choice, and only cancel or abort answers it.
    if (a.kind == ScriptAnswer::Kind::Choose && (a.choice < 0 || a.choice >= prompt.options))
        return "option " + std::to_string(a.choice) + " is not one of the " + std::to_string(prompt.options) + " options";
    if (a.kind == ScriptAnswer::Kind::Value) {
        // The value in the type that receives it; never NaN for a float, nor rounded to a whole number.
        Variant v = ValueOfText(a.value).value_or(Variant::Str(BStr::FromUtf8(a.value)));
        const std::string refused = QuotedShort(a.value) + " is not a value this prompt takes";
        const bool whole = prompt.whole || prompt.valueType == VT_I4 || prompt.valueType == VT_I2;
        if (whole || prompt.valueType == VT_R4 || prompt.valueType == VT_R8) {
            std::optional<double> number;
            try {
                // Only a probe: text that is no number leaves the optional empty, and the
                // conversion below decides. For a whole-number prompt 2.5 and infinity are refused
                // after it; for a float only NaN is.
                number = v.ToR8();
            } catch (const ComError&) {
            }
            if (number && (std::isnan(*number) || (whole && !(std::isfinite(*number) && *number == std::trunc(*number)))))
                return refused;
        }
        try {
            // A prompt of another type, Empty among them, keeps the value as its text was
            // understood.
            if (prompt.valueType == VT_R4) v = Variant::R4(v.ToR4());
            else if (prompt.valueType == VT_I4) v = Variant::I4(v.ToI4());
            else if (prompt.valueType == VT_I2) v = Variant::I2(v.ToI2());
            else if (prompt.valueType == VT_R8) v = Variant::R8(v.ToR8());
        } catch (const ComError&) {
            return refused;
        }
        a.entered = v;
    }
    return {};
}

ScriptAnswer ScriptedUser::Next(const PromptShown& prompt) {
    if (defaults_) return Default(prompt);
    for (;;) {
        std::optional<ScriptAnswer> a = ReadAnswer(prompt);
        // Reached only when a script read whole runs out and no interrupt has aborted a prompt
        // before.
        if (!a) Throw(E_INVALIDARG, u"ScriptedUser", FromUtf8(source_ + ": no answer left for " + KindName(prompt.kind)));
        std::string problem = Problem(*a, prompt);
        if (problem.empty()) {
            // Set here alone, which covers interrupts and the end of input too, since they arrive
            // as abort answers.
            if (a->kind == ScriptAnswer::Kind::Abort) aborted_ = true;
            return *a;
        }
        // Must come before the report below, as a script read whole has no error stream. Otherwise
        // the loop asks the same prompt again.
        if (!read_) Fail(a->line, problem);
        *errors_ << Escaped(source_ + " line " + std::to_string(a->line) + ": " + problem) << "\n";
    }
}

}  // namespace qz::host
