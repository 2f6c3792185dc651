// The command line as the command-line parser reads it, and the marks on the two arguments it cannot show as written.
#include "host/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>

namespace qz::host {

namespace {

// The mark: a byte no argument can hold.
constexpr char kMark = '\0';

// Where `argument` is marked: right after the `=` of `--NAME=` or `--NAME={}`; npos for any other argument.
size_t MarkAt(std::string_view argument) {
    const size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) return std::string_view::npos;
    const std::string_view value = argument.substr(equals + 1);
    return value.empty() || value == "{}" ? equals + 1 : std::string_view::npos;
}

}  // namespace

std::vector<std::string> ArgumentsForTheParser(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    arguments.reserve(argc > 1 ? size_t(argc - 1) : 0);
    for (int i = argc - 1; i > 0; --i) {
        std::string& argument = arguments.emplace_back(argv[i]);
        if (const size_t at = MarkAt(argument); at != std::string::npos) argument.insert(at, 1, kMark);
    }
    return arguments;
}

std::string Unmarked(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), kMark), text.end());
    return text;
}

// The parser's callback for a text or texts sets what its help shows and how many values it takes; it
// stores nothing, as every value is read from the results.
CLI::Option* AddText(CLI::App& app, const std::string& name, const std::string& help) {
    return app.add_option_function<std::string>(name, [](const std::string&) {}, help);
}

CLI::Option* AddTexts(CLI::App& app, const std::string& name, const std::string& help) {
    return app.add_option_function<std::vector<std::string>>(name, [](const std::vector<std::string>&) {}, help);
}

std::vector<std::string> Values(const CLI::Option& option) {
    std::vector<std::string> values;
    values.reserve(option.results().size());
    for (const std::string& result : option.results()) values.push_back(Unmarked(result));
    return values;
}

std::string Value(const CLI::Option& option, const std::string& absent) {
    return option.results().empty() ? absent : Unmarked(option.results().back());
}

}  // namespace qz::host
