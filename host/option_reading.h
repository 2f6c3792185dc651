// The options of a command line, read by the tool before the command-line parser reads them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace qz::host {

// One value given to an option, as written: after `=`, after a short name, or the next argument; a
// flag used bare as "true".
struct OptionValue {
    const CLI::Option* option;
    std::string value;
};

// The values of the named options of `app` and of its subcommands in `arguments` (the command line
// after the program's name, which must outlast the call), in order, read by the parser's option table as the parser takes them:
// a long name (`--name` or `--name=VALUE`), a short one (`-n`, `-nVALUE`, flags joined as `-ab`),
// each value-taking option followed by as many arguments as it needs at the least (whatever they
// look like), the options of the subcommand once it is named and of the app it falls through to, and
// nothing after a lone `--` but the app's own options once the subcommand has all its positionals.
// One difference is meant: `--name=` with nothing after `=` is the empty value, where the parser
// takes the next argument instead.
std::vector<OptionValue> ReadOptions(const CLI::App& app, const std::vector<std::string_view>& arguments);

// Once the parser has read the same arguments into `app`: the first named option whose values the
// parser read otherwise than `read` holds them (a flag's empty value and `{}` read as "true", as
// the parser reads them), named with both readings; empty when the two agree.
std::string ReadingApart(const CLI::App& app, const std::vector<OptionValue>& read);

}  // namespace qz::host
