// The tool's reading of a command line's options against the command-line parser's own, over option
// tables the tool does not have yet: a short name, an option of two values, one of a varying count.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/option_reading.h"

namespace {

using qz::host::OptionValue;
using qz::host::ReadingApart;
using qz::host::ReadOptions;

std::vector<std::string_view> Views(const std::vector<std::string>& arguments) { return {arguments.begin(), arguments.end()}; }

// A tool of ddhost's shape: a global option, a subcommand with a positional, an option with a short
// name, one of two values, a repeatable one and a flag; `-v,--varying` takes one to three values.
struct Table {
    CLI::App app{"t"};
    std::string library, method, script;
    std::vector<std::string> pair, sets, varying, flag;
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
        run->add_flag("-e,--empty-frame", flag);
    }

    // The tool's reading: each value with its option's name.
    std::vector<std::pair<std::string, std::string>> Read(const std::vector<std::string>& arguments) {
        read_ = ReadOptions(app, Views(arguments));
        std::vector<std::pair<std::string, std::string>> named;
        for (const OptionValue& v : read_) named.emplace_back(v.option->get_name(), v.value);
        return named;
    }

    // The parser's reading of the same arguments held against the tool's.
    std::string Apart(const std::vector<std::string>& arguments) {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
        return ReadingApart(app, read_);
    }

private:
    std::vector<OptionValue> read_;
};

// What a table's option takes, read as the parser takes it; the parser, reading the same, agrees.
TEST(OptionReading, TheToolReadsEachOptionAsTheParserDoes) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::vector<std::string> arguments;
        Values values;
    };
    const Case cases[] = {
        {{"run", "m", "-s", "--empty-frame=x"}, {{"--script", "--empty-frame=x"}}},
        {{"run", "m", "-s--empty-frame"}, {{"--script", "--empty-frame"}}},
        {{"run", "m", "-sa.txt", "-e"}, {{"--script", "a.txt"}, {"--empty-frame", "true"}}},
        {{"run", "-es", "a.txt", "m"}, {{"--empty-frame", "true"}, {"--script", "a.txt"}}},
        // The fewest values are taken whatever they are, then plain ones up to the most, each required
        // positional left an argument; a "--" after them is theirs.
        {{"run", "m", "--pair", "--empty-frame=x", "b"}, {{"--pair", "--empty-frame=x"}, {"--pair", "b"}}},
        {{"run", "m", "--pair", "a", "-e"}, {{"--pair", "a"}, {"--empty-frame", "true"}}},
        {{"run", "m", "--pair=a", "--empty-frame"}, {{"--pair", "a"}, {"--empty-frame", "true"}}},
        {{"run", "--pair=a", "b", "m"}, {{"--pair", "a"}, {"--pair", "b"}}},
        {{"run", "--pair", "a", "m"}, {{"--pair", "a"}}},
        {{"run", "m", "--pair", "a", "--", "--empty-frame=x"}, {{"--pair", "a"}, {"--empty-frame", "x"}}},
        // A container's option takes plain values beyond its most unless told otherwise (--set is).
        {{"run", "--pair", "a", "b", "--", "--empty-frame=x", "m"}, {{"--pair", "a"}, {"--pair", "b"}, {"--empty-frame", "x"}}},
        {{"run", "-v", "a", "b", "m"}, {{"--varying", "a"}, {"--varying", "b"}}},
        {{"run", "m", "-v", "a", "b", "c", "d"}, {{"--varying", "a"}, {"--varying", "b"}, {"--varying", "c"}, {"--varying", "d"}}},
        {{"run", "m", "--set", "a=1", "b=2"}, {{"--set", "a=1"}}},
        {{"run", "m", "--set", "--", "--set=a=1"}, {{"--set", "--"}, {"--set", "a=1"}}},
        {{"run", "m", "--script", "x", "--empty-frame=no"}, {{"--script", "x"}, {"--empty-frame", "no"}}},
        {{"--library", "run", "run", "m"}, {{"--library", "run"}}},
        {{"run", "m", "--library=l", "-s", "-e"}, {{"--library", "l"}, {"--script", "-e"}}},
        // A lone "--": positionals follow while the subcommand needs one; once it has them all, the
        // app reads its own options again, and the subcommand's are none.
        {{"run", "--", "--empty-frame=x"}, {}},
        {{"run", "m", "--", "--library", "l"}, {{"--library", "l"}}},
        {{"run", "m", "--", "--library", "l", "--empty-frame"}, {{"--library", "l"}}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) line += " " + a;
        SCOPED_TRACE(line);
        Table table;
        EXPECT_EQ(table.Read(c.arguments), c.values);
        try {
            EXPECT_EQ(table.Apart(c.arguments), "");
        } catch (const CLI::ParseError& e) {
            // The parser may refuse what is left over; the tool's reading of what it took still holds.
            EXPECT_EQ(ReadingApart(table.app, ReadOptions(table.app, Views(c.arguments))), "") << e.what();
        }
    }
}

// `--NAME=` with nothing after `=` is the empty value, in the tool's reading, never the next argument.
TEST(OptionReading, AnEmptyValueAfterTheEqualsSignIsTheValue) {
    Table table;
    using Values = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(table.Read({"run", "--script=", "m", "--pair=", "a", "--empty-frame="}),
              (Values{{"--script", ""}, {"--pair", ""}, {"--pair", "a"}, {"--empty-frame", ""}}));
    EXPECT_EQ(table.Read({"--library=", "run", "m"}), (Values{{"--library", ""}}));
}

// Where the tool cannot follow the parser (an option in a group of options, which it does not look
// into), the check names the option with both readings instead of letting them part unseen.
TEST(OptionReading, AReadingThatPartsFromTheParsersIsNamed) {
    Table table;
    std::string grouped;
    table.run->add_option_group("more")->add_option("--grouped", grouped);
    const std::vector<std::string> arguments = {"run", "m", "--grouped", "x"};
    table.Read(arguments);
    EXPECT_EQ(table.Apart(arguments), "--grouped is read two ways: nothing by the tool, 'x' by the command-line parser");
    EXPECT_EQ(grouped, "x");
}

}  // namespace
