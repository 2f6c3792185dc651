// The command line as the parser is given it: every argument byte for byte as given but `--NAME=` and
// `--NAME={}`, which are marked; the parser sorts the marked arguments as it sorts them unmarked, and the
// values read from its results are the values written.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <string>
#include <utility>
#include <vector>

#include "host/command_line.h"

namespace {

using qz::host::AddText;
using qz::host::AddTexts;
using qz::host::ArgumentsForTheParser;
using qz::host::Unmarked;
using qz::host::Value;
using qz::host::Values;

// A command line as a shell would take it.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += " " + argument;
    return line;
}

// What the parser is given for `arguments` (the program's name before them).
std::vector<std::string> ForTheParser(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"t"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return ArgumentsForTheParser(int(argv.size()), argv.data());
}

// A tool of ddhost's shape, and more: a global option, a subcommand with a positional, an option with
// a short name, one of two values, a repeatable one, one of one to three values and a flag.
struct Table {
    CLI::App app{"t"};
    CLI::App* run = nullptr;

    Table() {
        app.require_subcommand(1);
        app.fallthrough();
        AddText(app, "--library", "");
        run = app.add_subcommand("run", "");
        AddText(*run, "method", "")->required();
        AddText(*run, "-s,--script", "");
        AddTexts(*run, "--pair", "")->expected(2);
        AddTexts(*run, "--set", "")->allow_extra_args(false);
        AddTexts(*run, "-v,--varying", "")->expected(1, 3);
        run->add_flag("-e,--empty-frame");
    }

    // Parses `arguments`, marked or as they are: the parser's error, if any, as written.
    std::string Parse(const std::vector<std::string>& arguments, bool marked) {
        std::vector<std::string> given = marked ? ForTheParser(arguments) : std::vector<std::string>(arguments.rbegin(), arguments.rend());
        try {
            app.parse(given);
        } catch (const CLI::ParseError& e) {
            return Unmarked(e.what());
        }
        return {};
    }

    // Each option's values as read, by its name, and what the parser left over, as written.
    std::vector<std::pair<std::string, std::vector<std::string>>> Read() const {
        std::vector<std::pair<std::string, std::vector<std::string>>> read;
        for (const CLI::App* from : {&app, static_cast<const CLI::App*>(run)})
            for (const CLI::Option* option : from->get_options()) read.emplace_back(option->get_name(), Values(*option));
        std::vector<std::string> rest;
        for (const std::string& argument : app.remaining(true)) rest.push_back(Unmarked(argument));
        read.emplace_back("(left over)", rest);
        return read;
    }

    const CLI::Option& Option(const std::string& name) const {
        return name == "--library" ? *app.get_option(name) : *run->get_option(name);
    }
};

// The parser is given every argument as it was given, in its order (the last first), but `--NAME=` with
// nothing after `=` and `--NAME={}`, which are marked after their `=`; the marks out, each is as given.
TEST(CommandLine, TheParserIsGivenEveryArgumentAsGivenButTheTwoItCannotShow) {
    using namespace std::string_literals;
    const std::vector<std::string> kept = {
        "--kind=x", "--set=a=", "--a=={}", "--a={}x", "--a={} ", "--a= ", "--a=[a,b]", "--a=[[aabb]]", "--a=\x01",
        "--a=\x01\x02", "--a=\x02\x01\x01\x02", "-k=", "-k={}", "=", "{}", "a=", "-", "--", "++", "--a", "", "\x01", "x=\xff", "--x=="};
    const std::vector<std::pair<std::string, std::string>> marked = {
        {"--kind=", "--kind=\0"s}, {"--empty-frame={}", "--empty-frame=\0{}"s}, {"--=", "--=\0"s},
        {"--a.b=", "--a.b=\0"s}};
    std::vector<std::string> given = kept, expected = kept;
    for (const auto& [argument, forTheParser] : marked) {
        given.push_back(argument);
        expected.push_back(forTheParser);
    }
    const std::vector<std::string> parserGets = ForTheParser(given);
    EXPECT_EQ(parserGets, std::vector<std::string>(expected.rbegin(), expected.rend()));
    std::vector<std::string> unmarked;
    for (const std::string& argument : parserGets) unmarked.push_back(Unmarked(argument));
    EXPECT_EQ(unmarked, std::vector<std::string>(given.rbegin(), given.rend()));
}

// Wherever no `=` is followed by nothing or by `{}`, the marked arguments read as the unmarked ones do:
// the same values, errors and arguments left over, on this release's parser.
TEST(CommandLine, MarkedArgumentsAreSortedAsTheUnmarkedOnes) {
    const std::vector<std::vector<std::string>> cases = {
        {"run", "m", "--script=a=b"},
        {"run", "m", "--script", "--set="},
        {"run", "m", "-s", "--library="},
        {"run", "--script", "--empty-frame=", "m"},
        {"run", "m", "--pair", "--set=a", "b"},
        {"run", "m", "--pair", "a", "--", "--set=b"},
        {"run", "m", "-v", "a", "b", "c", "--set=d"},
        {"run", "m", "--set=a=1", "--set", "b=2", "--set=c="},
        {"run", "m", "--", "--empty-frame="},
        {"run", "--", "--script="},
        {"run", "m", "++", "--script="},
        {"run", "m", "++", "--library=l"},
        {"--library=l", "run", "m", "--empty-frame=yes", "-e"},
        {"run", "m", "--bogus=x", "--=y", "--x", "a=b"},
        {"run", "m", "--run.script=x"},
        {"run", "-.5", "--", "--library=l"},
        {"run", "m", "-es", "--set=a"},
        {"--library", "--script={}", "run", "m"},
        {"run", "m", "--script"},
        // Values beginning with `[` (a list to some releases), `[[...]]` escapes, bytes 0x01 and 0x02 in them.
        {"run", "m", "--set=[a=1,b=2]", "--set", "[c=3]"},
        {"run", "m", "--script=[[aabb]]", "--pair", "[[xx]]", "[y"},
        {"run", "[[mm]]", "--set=[[aa\x01\x01\x02\x02]]", "-v", "[[\x01\x02\x02]]"},
        {"run", "m", "--pair=[a,b]", "--script", "[", "--set=]"},
        {"run", "m\x01\x02", "--script=\x01\x02", "--set", "\x02\x01=\x01\x02\x01", "--x=\x02\x01\x01\x02", "\x01"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(Joined(arguments));
        Table marked, plain;
        EXPECT_EQ(marked.Parse(arguments, true), plain.Parse(arguments, false));
        EXPECT_EQ(marked.Read(), plain.Read());
    }
}

// A value written after `=` reads as the same value written as the next argument, whatever it holds:
// lists, escapes and the bytes 0x01 and 0x02 included.
TEST(CommandLine, AValueAfterTheEqualsSignReadsAsTheSameValueWrittenApart) {
    const std::vector<std::string> values = {"x", "a=b", "=", "[a,b]", "[a=1,b=2]", "[", "]", "[x]", "[[aabb]]", "[[zzeerroo..ttxxtt]]",
                                             "[[\x01\x02\x02]]", "[[aa\x01\x02\x02" "bb]]", "\x01", "\x01\x02", "\x02\x01\x01",
                                             "[\x01,\x02]", "\"q\"", "'q'", "`q`", "{a}", "{}x", " ", "-", "%%"};
    for (const char* option : {"--script", "--set", "--varying", "--library"})
        for (const std::string& value : values) {
            SCOPED_TRACE(std::string(option) + " " + value);
            Table joined, apart;
            EXPECT_EQ(joined.Parse({"run", "m", option + ("=" + value)}, true), apart.Parse({"run", "m", option, value}, true));
            EXPECT_EQ(joined.Read(), apart.Read());
        }
}

// The values read from the parser's results are the values written: the empty one and `{}` after `=`
// too, and an argument written whole as another's value.
TEST(CommandLine, TheValuesReadAreTheValuesWritten) {
    struct Case {
        std::vector<std::string> arguments;
        std::string option;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {{"run", "m", "--script="}, "--script", {""}},
        {{"run", "m", "--script=", "x"}, "--script", {""}},
        {{"run", "m", "--script={}"}, "--script", {"{}"}},
        {{"run", "m", "--script", "{}"}, "--script", {"{}"}},
        {{"run", "m", "-s", "--script="}, "--script", {"--script="}},
        {{"run", "m", "--set=", "--set", "a=", "--set=b=", "--set={}"}, "--set", {"", "a=", "b=", "{}"}},
        {{"run", "m", "--empty-frame="}, "--empty-frame", {""}},
        {{"run", "m", "--empty-frame={}", "-e"}, "--empty-frame", {"{}", "true"}},
        {{"--library=", "run", "m"}, "--library", {""}},
        {{"run", "--", "--x="}, "method", {"--x="}},
        {{"run", "--", "--x={}"}, "method", {"--x={}"}},
        {{"run", "m", "--script", "--y={}"}, "--script", {"--y={}"}},
        {{"run", "m", "--varying", "--x=", "--y", "z"}, "--varying", {"--x="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        Table table;
        table.Parse(c.arguments, true);
        EXPECT_EQ(Values(table.Option(c.option)), c.values);
    }
    // One value, or what stands for none.
    Table table;
    table.Parse({"run", "m", "--script=s"}, true);
    EXPECT_EQ(Value(table.Option("--script"), "none"), "s");
    EXPECT_EQ(Value(table.Option("--library"), "none"), "none");
    EXPECT_EQ(Value(table.Option("--library")), "");
}

}  // namespace
