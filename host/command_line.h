// The command line as the command-line parser reads it: the arguments it is given, and every value the
// tool reads, taken from the parser's results.
//
// The parser is given the arguments byte for byte as the user gave them, but for two it cannot show as
// written: `--NAME=` with nothing after `=` (which it would read as a call for the next argument) and
// `--NAME={}` (which a flag reads as given bare). Each of those two gets a mark, a NUL right after its
// first `=`; no argument can hold a NUL, so a mark is never a byte the user gave, and the marked value
// reads as the value written: `--kind=` as the empty value, refused by name, `--empty-frame={}` as the
// text `{}`. No name the parser knows holds a NUL, so a marked argument is what it is unmarked (that
// option, another's value, a positional, an argument not expected), but for the one thing the mark
// changes: the option is given the value written, where unmarked it would take the next argument or
// read as the bare flag.
//
// An option or positional is added with AddText or AddTexts and its values are read with Value or
// Values, which take the marks out; none is bound to a variable, which would be filled mark and all.
// An option added later must not use a check, transform or environment name of the parser's own that
// reads the value (`check`, `transform`, `each`, `envname`): it would see a marked value with its mark
// (a check that only describes the values in the help reads none). The tool's own check of a value
// goes where the other values are refused before anything loads.
#pragma once
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace qz::host {

// The arguments after the program's name (`argv[1]` to `argv[argc - 1]`), marked as above, in the
// parser's order (the last one first), for the parser to take.
std::vector<std::string> ArgumentsForTheParser(int argc, const char* const* argv);

// `text` (a value, an argument or a message of the parser's) as the user wrote it: the marks taken out.
std::string Unmarked(std::string text);

// Adds an option (`--NAME`) or a positional (`NAME`) of one text, or of any number of texts (AddTexts),
// with the help the parser shows for a text; its values are read with Value or Values.
CLI::Option* AddText(CLI::App& app, const std::string& name, const std::string& help);
CLI::Option* AddTexts(CLI::App& app, const std::string& name, const std::string& help);

// The values the parser read into `option`, in order, as written; a flag used bare holds what the
// parser gives it.
std::vector<std::string> Values(const CLI::Option& option);

// The value of an option of one text as written; `absent` when it was not given. (An empty value given
// is refused before any value is read.)
std::string Value(const CLI::Option& option, const std::string& absent = {});

}  // namespace qz::host
