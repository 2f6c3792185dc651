// The user of a method run, answering its prompts from a script: a file, or the terminal line by line.
#pragma once
#include <cstdint>
#include <deque>
#include <istream>
#include <map>
#include <optional>
#include <string>

#include "host/simulated_device.h"

namespace qz::host {

// What a prompt waits for.
enum class PromptKind { Acknowledge, Delay, Message, Select, EditValue };

// One answer of the script.
struct ScriptAnswer {
    enum class Kind { Ok, Choose, Cancel, Value, Abort };
    Kind kind = Kind::Ok;
    int32_t choice = 0;
    std::string value;  // the text of a value answer
    int line = 0;       // the script line it came from
    std::string text;   // that line as written
};

// Script lines (blank lines and lines starting with '#' are skipped):
//   ok                 acknowledge; let a delay or message pass; keep the value offered
//   choose N           pick option N (0-based) of a list
//   cancel             leave a list without choosing (the list answers -1)
//   value X            enter X at a value prompt
//   abort              abort the method at this prompt
//   device C [code R] [status S] [byte I=V ...]   the device's reply to one more call of command C
//   device set NAME=VALUE                          a value the device holds
// A bad line raises one error naming its line ("script line 3: ...").
class ScriptedUser {
public:
    // Reads the whole script now (device lines configure `device`; answers are kept in order).
    static ScriptedUser FromStream(std::istream& in, std::string source, SimulatedDevice& device);
    // Reads the terminal line by line as prompts need answers; device lines apply when read, and
    // a bad line is reported on `errors` and asked again.
    static ScriptedUser Interactive(std::istream& in, std::ostream& errors, SimulatedDevice& device);

    // A user who takes every prompt's default: ok, the first option (the last one when the same
    // list comes a third time), the value offered.
    static ScriptedUser Defaults(SimulatedDevice& device);

    // The answer to a prompt of this kind, checked against it (a list of `options` entries; `shown`
    // is the prompt as the user sees it). Raises an error when the script has no answer left or the
    // answer does not fit the prompt.
    ScriptAnswer Next(PromptKind kind, int32_t options = 0, const std::string& shown = {});

private:
    ScriptedUser(std::istream* in, std::ostream* errors, std::string source, SimulatedDevice& device)
        : in_(in), errors_(errors), source_(std::move(source)), device_(&device) {}
    // Parses one line: an answer, or nothing for a skipped or device line. Raises on a bad line.
    std::optional<ScriptAnswer> Parse(const std::string& text, int line);
    [[noreturn]] void Fail(int line, const std::string& message) const;
    std::optional<ScriptAnswer> ReadAnswer();

    std::istream* in_ = nullptr;      // the terminal; null for a script read whole
    std::ostream* errors_ = nullptr;
    std::string source_;
    SimulatedDevice* device_;
    bool defaults_ = false;
    std::deque<ScriptAnswer> answers_;
    std::map<std::string, int> listsShown_;  // how often the default user saw each list
    int lines_ = 0;
};

}  // namespace qz::host
