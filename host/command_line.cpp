// The command line as the command-line parser reads it, and the marks that show a value written after `=`.
#include "host/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace qz::host {

namespace {

// The byte of the mark: a control character, which an argument seldom holds, and never a NUL, which
// would end the parser's messages.
constexpr char kMarkByte = '\x01';

// Whether `argument` is marked: `--NAME=...`.
size_t MarkAt(const std::string& argument) {
    const size_t equals = argument.find('=');
    return argument.starts_with("--") && equals != std::string::npos ? equals + 1 : std::string::npos;
}

// The longest run of the mark's byte in `text`.
size_t LongestRun(const std::string& text) {
    size_t longest = 0, run = 0;
    for (const char c : text) longest = std::max(longest, run = c == kMarkByte ? run + 1 : 0);
    return longest;
}

}  // namespace

MarkedCommandLine::MarkedCommandLine(int argc, const char* const* argv) {
    size_t longest = 0;
    arguments_.reserve(argc > 1 ? size_t(argc - 1) : 0);
    for (int i = argc - 1; i > 0; --i) longest = std::max(longest, LongestRun(arguments_.emplace_back(argv[i])));
    mark_.assign(longest + 1, kMarkByte);
    for (std::string& argument : arguments_)
        if (const size_t at = MarkAt(argument); at != std::string::npos) argument.insert(at, mark_);
}

std::string MarkedCommandLine::Unmarked(std::string text) const {
    // No argument holds a run as long as the mark, and one marked holds it right after a `=`: the first
    // such run in a text is a mark, and what follows it at once is the value's.
    size_t kept = 0;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, mark_.size(), mark_) == 0) {
            at += mark_.size();
            continue;
        }
        text[kept++] = text[at++];
    }
    text.resize(kept);
    return text;
}

std::vector<WrittenValue> MarkedCommandLine::WrittenValues(const CLI::Option& option) const {
    std::vector<WrittenValue> values;
    for (const std::string& result : option.results()) {
        const bool afterEquals = result.starts_with(mark_);
        values.push_back({Unmarked(afterEquals ? result.substr(mark_.size()) : result), afterEquals});
    }
    return values;
}

}  // namespace qz::host
