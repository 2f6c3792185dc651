// The marks on a command line's values written after `=`: the parser sorts the marked arguments as it
// sorts them unmarked, and its results then tell a value written after `=` from one that is not.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/command_line.h"

namespace {

using qz::host::MarkedCommandLine;
using qz::host::WrittenValue;

// A tool of ddhost's shape, and more: a global option, a subcommand with a positional, an option with
// a short name, one of two values, a repeatable one, one of one to three values and a flag.
struct Table {
    CLI::App app{"t"};
    std::string library, method, script;
    std::vector<std::string> pair, sets, varying;
    CLI::App* run = nullptr;

    Table() {
        app.require_subcommand(1);
        app.fallthrough();
        app.add_option("--library", library);
        run = app.add_subcommand("run", "");
        run->add_option("method", method)->required();
        run->add_option("-s,--script", script);
        run->add_option("--pair", pair)->expected(2);
        run->add_option("--set", sets)->allow_extra_args(false);
        run->add_option("-v,--varying", varying)->expected(1, 3);
        run->add_flag("-e,--empty-frame");
    }

    // Parses `arguments`, marked or as they are: the parser's error, if any.
    std::string Parse(const std::vector<std::string>& arguments, bool marked) {
        std::vector<const char*> argv = {"t"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        given = std::make_unique<MarkedCommandLine>(int(argv.size()), argv.data());
        marked_ = marked;
        std::vector<std::string> plain(arguments.rbegin(), arguments.rend());
        try {
            app.parse(marked ? given->ForTheParser() : plain);
        } catch (const CLI::ParseError& e) {
            return AsWritten(e.what());
        }
        return {};
    }

    // Each option's values as written, by its name, and what the parser left over.
    std::vector<std::pair<std::string, std::vector<std::string>>> Read() const {
        std::vector<std::pair<std::string, std::vector<std::string>>> read;
        for (const CLI::App* from : {&app, static_cast<const CLI::App*>(run)})
            for (const CLI::Option* option : from->get_options()) {
                std::vector<std::string> texts;
                if (!marked_) texts = option->results();
                else
                    for (const WrittenValue& value : given->WrittenValues(*option)) texts.push_back(value.text);
                read.emplace_back(option->get_name(), texts);
            }
        std::vector<std::string> rest;
        for (const std::string& argument : app.remaining(true)) rest.push_back(AsWritten(argument));
        read.emplace_back("(left over)", rest);
        return read;
    }

    std::unique_ptr<MarkedCommandLine> given;

private:
    // A text of the parser's as the user wrote it.
    std::string AsWritten(std::string text) const { return marked_ ? given->Unmarked(std::move(text)) : text; }

    bool marked_ = true;
};

// Wherever no `=` is followed by the option's empty value or a flag's `{}`, the marked arguments read,
// once the marks are out, as the unmarked ones do: the same values, errors and arguments left over.
TEST(CommandLine, MarkedArgumentsAreSortedAsTheUnmarkedOnes) {
    const std::vector<std::vector<std::string>> cases = {
        {"run", "m", "--script=a=b"},
        {"run", "m", "--script", "--set=x"},
        {"run", "m", "-s", "--library=l"},
        {"run", "--script", "--empty-frame=x", "m"},
        {"run", "m", "--pair", "--set=a", "b"},
        {"run", "m", "--pair", "a", "--", "--set=b"},
        {"run", "m", "-v", "a", "b", "c", "--set=d"},
        {"run", "m", "--set=a=1", "--set", "b=2", "--set=c="},
        {"run", "m", "--", "--empty-frame=x"},
        {"run", "--", "--script=x"},
        {"run", "m", "++", "--script=x"},
        {"run", "m", "++", "--library=l"},
        {"--library=l", "run", "m", "--empty-frame=yes", "-e"},
        {"run", "m", "--bogus=x", "--=y", "--x=", "a=b"},
        {"run", "m", "--run.script=x"},
        {"run", "-.5", "--", "--library=l"},
        {"run", "m", "-es", "--set=a"},
        {"--library", "--script=", "run", "m"},
        {"run", "m", "--script"},
        // Texts holding the mark's first character, alone, in runs, and before the second's.
        {"run", "m", "--script=\x01\x01a\x01", "--set", "\x01=\x01", "--x=\x01"},
        {"run", "\x01", "--script", "--x=\x01\x01\x01", "--set=\x01\x01=", "\x01\x01\x01\x01"},
        {"run", "m\x01\x02", "--script=\x01\x02", "--set", "\x02\x01=\x01\x02\x01", "--x=\x02\x01\x01\x02", "\x01"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        std::string line;
        for (const std::string& argument : arguments) line += " " + argument;
        SCOPED_TRACE(line);
        Table marked, plain;
        EXPECT_EQ(marked.Parse(arguments, true), plain.Parse(arguments, false));
        EXPECT_EQ(marked.Read(), plain.Read());
    }
}

// A value written after `=` in its option's own argument is told as such, the empty one too; one
// written as an argument of its own is not, even when it holds `=`.
TEST(CommandLine, AValueWrittenAfterTheEqualsSignIsToldAsSuch) {
    struct Case {
        std::vector<std::string> arguments;
        std::string option;
        std::vector<std::pair<std::string, bool>> values;  // text, written after `=`
    };
    const Case cases[] = {
        {{"run", "m", "--script="}, "--script", {{"", true}}},
        {{"run", "m", "--script=", "x"}, "--script", {{"", true}}},
        {{"run", "m", "--script=x"}, "--script", {{"x", true}}},
        {{"run", "m", "--script", "x"}, "--script", {{"x", false}}},
        {{"run", "m", "-s", "--script="}, "--script", {{"--script=", false}}},
        {{"run", "m", "--set=", "--set", "a=", "--set=b="}, "--set", {{"", true}, {"a=", false}, {"b=", true}}},
        {{"run", "m", "--empty-frame"}, "--empty-frame", {{"true", false}}},
        {{"run", "m", "--empty-frame="}, "--empty-frame", {{"", true}}},
        {{"run", "m", "--empty-frame={}", "-e"}, "--empty-frame", {{"{}", true}, {"true", false}}},
        {{"--library=", "run", "m"}, "--library", {{"", true}}},
        {{"run", "--", "--x="}, "method", {{"--x=", false}}},
        {{"run", "m", "--script=\x01\x01"}, "--script", {{"\x01\x01", true}}},
        {{"run", "m", "--script=\x01\x02"}, "--script", {{"\x01\x02", true}}},
        {{"run", "m", "-s", "\x01\x02=x"}, "--script", {{"\x01\x02=x", false}}},
        {{"run", "m", "-s", "--x=\x01", "--set=\x01\x01\x01="}, "--set", {{"\x01\x01\x01=", true}}},
        {{"run", "m", "-s", "--x=\x01", "--set=\x01\x01\x01="}, "--script", {{"--x=\x01", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        Table table;
        table.Parse(c.arguments, true);
        const CLI::Option* option = c.option == "--library" ? table.app.get_option(c.option) : table.run->get_option(c.option);
        std::vector<std::pair<std::string, bool>> values;
        for (const WrittenValue& value : table.given->WrittenValues(*option)) values.emplace_back(value.text, value.afterEquals);
        EXPECT_EQ(values, c.values);
    }
}

}  // namespace
