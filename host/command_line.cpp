// The command line as the command-line parser reads it, and the marks that show a value written after `=`.
#include "host/command_line.h"

#include <CLI/CLI.hpp>

#include <string_view>

namespace qz::host {

namespace {

// A control character, which an argument seldom holds, and never a NUL, which would end the parser's
// messages: written twice where an argument holds it, and followed by kMarkEnd in a mark.
constexpr char kMarkByte = '\x01';
constexpr char kMarkEnd = '\x02';
constexpr std::string_view kMark = "\x01\x02";

// Where `argument` is marked: right after the first `=` of `--NAME=...`; npos for any other argument.
size_t MarkAt(std::string_view argument) {
    const size_t equals = argument.find('=');
    return argument.starts_with("--") && equals != std::string_view::npos ? equals + 1 : std::string_view::npos;
}

}  // namespace

MarkedCommandLine::MarkedCommandLine(int argc, const char* const* argv) {
    arguments_.reserve(argc > 1 ? size_t(argc - 1) : 0);
    for (int i = argc - 1; i > 0; --i) {
        const std::string_view given = argv[i];
        const size_t markAt = MarkAt(given);
        std::string& argument = arguments_.emplace_back();
        argument.reserve(given.size() + kMark.size());
        for (size_t at = 0; at <= given.size(); ++at) {
            if (at == markAt) argument += kMark;
            if (at == given.size()) break;
            if (given[at] == kMarkByte) argument += kMarkByte;
            argument += given[at];
        }
    }
}

std::string MarkedCommandLine::Unmarked(std::string text) const {
    size_t kept = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char next = text[at] == kMarkByte && at + 1 < text.size() ? text[at + 1] : 0;
        if (next == kMarkEnd) {  // a mark
            ++at;
            continue;
        }
        if (next == kMarkByte) ++at;  // a U+0001 of the argument's
        text[kept++] = text[at];
    }
    text.resize(kept);
    return text;
}

std::vector<WrittenValue> MarkedCommandLine::WrittenValues(const CLI::Option& option) const {
    std::vector<WrittenValue> values;
    for (const std::string& result : option.results()) {
        const bool afterEquals = result.starts_with(kMark);
        values.push_back({Unmarked(afterEquals ? result.substr(kMark.size()) : result), afterEquals});
    }
    return values;
}

}  // namespace qz::host
