// The user of a method run, answering its prompts from a script: a file, or the terminal line by line.
#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/simulated_device.h"

namespace qz::host {

// What a prompt waits for.
enum class PromptKind { Acknowledge, Delay, Message, Select, EditValue };

// A prompt as the user meets it.
struct PromptShown {
    PromptKind kind = PromptKind::Acknowledge;
    std::string shown = {};       // the prompt as the user sees it (a prompt made in place may leave it out)
    int32_t options = 0;          // the number of options of a list
    int32_t seconds = 0;          // how long a timed message is shown
    VarType valueType = VT_EMPTY;  // the type a value prompt takes (Empty: any value)
    bool whole = false;            // a value prompt takes no number with a fraction (an integer variable)
};

// One answer of the script.
struct ScriptAnswer {
    enum class Kind { Ok, Choose, Cancel, Value, Abort };
    Kind kind = Kind::Ok;
    int32_t choice = 0;
    std::string value;  // the text of a value answer
    Variant entered;    // that value in the type the prompt takes
    int line = 0;       // the script line it came from
    std::string text;   // that line as written
};

// How typed lines come in: a line, nothing typed by the time asked, the end of input, a line longer
// than ScriptedUser::kMostLineBytes (reading stops there; `line` holds its first kMostLineBytes), or
// an interrupt (Ctrl-C) while waiting.
enum class InputRead { Line, Timeout, End, TooLong, Interrupt };
// Where a line ends: at a line feed, a CR LF or a lone CR. The end at or after `from` in `text`: where
// it stands and the bytes it takes (a CR last in `text` takes one); `at` is npos when none has come.
struct LineEnd {
    size_t at = std::string_view::npos;
    size_t bytes = 0;
};
LineEnd FindLineEnd(std::string_view text, size_t from = 0);

// Reads one line; waits until `until` when given, else until a line or the end of input comes.
using LineSource = std::function<InputRead(std::string& line, std::optional<std::chrono::steady_clock::time_point> until)>;
// Answers whether an interrupt (Ctrl-C) has come since it was last asked; never waits.
using InterruptSource = std::function<bool()>;

// Script lines (blank lines and lines starting with '#' are skipped):
//   ok                 acknowledge; let a delay or message pass; keep the value offered
//   choose N           pick option N (0-based) of a list
//   cancel             leave a list without choosing (the list answers -1)
//   value X            enter X at a value prompt
//   abort              abort the method at this prompt
//   device C [code R] [status S] [byte I=V ...]   the device's reply to one more call of command C
//   device set NAME=VALUE                          a value the device holds
// A bad line raises one error naming its line ("script line 3: ..."). Lines end at LF, CR LF or a
// lone CR; a byte-order mark before the first line is skipped, and so are blanks (space, tab,
// vertical tab, form feed: what parts the words) after a line's last word.
class ScriptedUser {
public:
    // The largest script file read, in bytes.
    static constexpr uintmax_t kMostScriptBytes = 4u << 20;
    // The longest line read from a pipe or the terminal, in bytes: as long as a whole script.
    static constexpr size_t kMostLineBytes = kMostScriptBytes;
    // Every answer a line can give, as the hint and the error of an unknown answer name them.
    static constexpr char kAnswers[] = "ok, choose N, cancel, value X, abort or device ...";

    // Reads the whole script now (device lines configure `device`; answers are kept in order).
    static ScriptedUser FromStream(std::istream& in, std::string source, SimulatedDevice& device);
    // Reads a script file whole, after checking that it is a readable file of at most
    // kMostScriptBytes; raises an error naming the file and the reason otherwise.
    static ScriptedUser FromFile(const std::string& path, SimulatedDevice& device);
    // Reads piped input line by line as prompts need answers; device lines apply when read, and
    // a bad line is reported on `errors` and asked again. The end of input aborts at the current
    // prompt (the prompts after it take their defaults); a line longer than kMostLineBytes raises an
    // error naming it; an interrupt while waiting aborts at the current prompt as an abort answer does.
    static ScriptedUser Interactive(LineSource read, std::ostream& errors, SimulatedDevice& device);
    // A person at the terminal: as Interactive, and besides every prompt waiting for an answer ends
    // with a marker on `out` naming the answers it takes; a timed message passes by itself after its
    // time unless a line is typed meanwhile, and a plain message passes at once, as a timed message
    // of no time.
    static ScriptedUser AtTerminal(LineSource read, std::ostream& out, std::ostream& errors, SimulatedDevice& device);

    // A user who takes every prompt's default: ok, the first option (the last one when the same
    // list comes a third time), the value offered. For tests only.
    static ScriptedUser Defaults(SimulatedDevice& device);

    // The answer to a prompt, checked against it. Raises an error when the script has no answer
    // left or the answer does not fit the prompt.
    ScriptAnswer Next(const PromptShown& prompt);
    ScriptAnswer Next(PromptKind kind, int32_t options = 0, const std::string& shown = {}) {
        return Next(PromptShown{.kind = kind, .shown = shown, .options = options});
    }
    // What a script read whole has left unused once the run is over, as one line: how many answers
    // it never gave and the line of the first, and each device reply no call took, by its command
    // and line, with each verification plan no verification took, by its line. Empty when it used
    // everything (comments and blank lines give nothing to use).
    std::string LeftUnused() const;
    // True once the user has aborted at a prompt (an abort answer, an interrupt or the end of input).
    bool Aborted() const { return aborted_; }
    // From now on an interrupt that `interrupts` reports aborts at the current or next prompt, as an
    // abort answer does, whatever the answers come from; the prompts after it take their answers from
    // the same source, and once a script is used up, their defaults.
    void HearInterrupts(InterruptSource interrupts) { interrupts_ = std::move(interrupts); }

private:
    ScriptedUser(LineSource read, std::ostream* errors, std::string source, SimulatedDevice& device)
        : read_(std::move(read)), errors_(errors), source_(std::move(source)), device_(&device) {}
    // Reads a whole script's text (see FromStream).
    static ScriptedUser FromText(std::string_view text, std::string source, SimulatedDevice& device);
    // Parses one line: an answer, or nothing for a skipped or device line. Raises on a bad line.
    std::optional<ScriptAnswer> Parse(const std::string& text, int line);
    [[noreturn]] void Fail(int line, const std::string& message) const;
    // The next answer: kept, or read; none when a script is used up.
    std::optional<ScriptAnswer> ReadAnswer(const PromptShown& prompt);
    // The abort answer of the end of input or an interrupt at the current prompt.
    ScriptAnswer Aborting(InputRead why);
    // The problem of an answer at the prompt (empty when it fits); a value answer is converted.
    std::string Problem(ScriptAnswer& a, const PromptShown& prompt) const;
    ScriptAnswer Default(const PromptShown& prompt);
    void Marker(const PromptShown& prompt) const;

    LineSource read_;                 // the terminal or a pipe; empty for a script read whole
    InterruptSource interrupts_;      // empty: no interrupt is heard
    std::ostream* out_ = nullptr;     // where a terminal's markers go; null elsewhere
    std::ostream* errors_ = nullptr;
    std::string source_;
    SimulatedDevice* device_;
    bool defaults_ = false;
    bool aborted_ = false;
    bool ended_ = false;        // the input has ended
    bool interrupted_ = false;  // an interrupt has aborted at a prompt
    std::deque<ScriptAnswer> answers_;
    std::map<std::string, int> listsShown_;  // how often the default user saw each list
    int lines_ = 0;
};

}  // namespace qz::host
