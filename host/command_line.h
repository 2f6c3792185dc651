// The command line as the command-line parser reads it, with what its results cannot show alone: a
// value written after `=` (`--NAME=` with nothing after it, a flag's value as written).
#pragma once
#include <string>
#include <vector>

namespace CLI {
class Option;
}  // namespace CLI

namespace qz::host {

// One value of an option as the parser read it.
struct WrittenValue {
    std::string text;  // as written
    bool afterEquals;  // written after `=` in the option's own argument (`--NAME=text`)
};

// The arguments after the program's name (`argv[1]` to `argv[argc - 1]`), each one that begins with
// `--` and holds a `=` marked right after its first `=`. Every U+0001 an argument holds is written
// twice and the mark is U+0001 U+0002, so no argument holds the mark; it tells where a value written
// after `=` begins and nothing else: the parser sorts the arguments as it would unmarked, as no name it
// knows holds either character.
class MarkedCommandLine {
public:
    MarkedCommandLine(int argc, const char* const* argv);

    // The marked arguments in the parser's order (the last one first), for it to take.
    std::vector<std::string>& ForTheParser() { return arguments_; }

    // `text` (a value, an argument or a message of the parser's) as the user wrote it: the marks taken out.
    std::string Unmarked(std::string text) const;

    // The values the parser read into `option`, in order; a flag used bare holds what the parser gives it.
    std::vector<WrittenValue> WrittenValues(const CLI::Option& option) const;

private:
    std::vector<std::string> arguments_;
};

}  // namespace qz::host
