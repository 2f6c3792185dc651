// The options of a command line, read by the tool before the command-line parser reads them.
#include "host/option_reading.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <string_view>

#include "platform/echo.h"

namespace qz::host {

namespace {

// What the parser gives a flag used bare, or given the empty value or `{}`.
constexpr char kFlagUsedBare[] = "true";

// Whether `c` may begin an option's name as the parser takes it: no dash, blank, control or '!'.
bool NameStart(char c) { return c != '-' && static_cast<unsigned char>(c) > 33; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A count of values from which the parser reads an option as having no bound (a container's).
constexpr int kUnbounded = 1 << 25;

// An option, and the app whose option it is.
struct Found {
    const CLI::Option* option = nullptr;
    const CLI::App* owner = nullptr;
};

// The option named `name` (a long or a short name) of `app`, or of the apps it falls through to;
// none when there is none.
Found Named(const CLI::App* app, std::string_view named, bool isLong) {
    const std::string name(named);
    for (; app; app = app->get_fallthrough() ? app->get_parent() : nullptr)
        for (const CLI::Option* option : app->get_options())
            if (isLong ? option->check_lname(name) : option->check_sname(name)) return {option, app};
    return {};
}

// The subcommand of `app` that `argument` names; null when none does.
const CLI::App* SubcommandNamed(const CLI::App& app, std::string_view argument) {
    for (const CLI::App* subcommand : app.get_subcommands({}))
        if (!subcommand->get_disabled() && subcommand->check_name(std::string(argument))) return subcommand;
    return nullptr;
}

// How many more positionals `app` needs than the `words` it took (only required ones, if asked).
size_t PositionalsLeft(const CLI::App& app, size_t words, bool requiredOnly) {
    size_t needed = 0;
    for (const CLI::Option* option : app.get_options())
        if (option->get_positional() && (!requiredOnly || option->get_required()))
            needed += size_t(std::max(option->get_items_expected_min(), 0));
    return needed > words ? needed - words : 0;
}

bool IsFlag(const CLI::Option& option) { return option.get_items_expected_max() == 0; }

// A flag's value as the parser gives it.
std::string AsTheParserGivesAFlag(const std::string& value) {
    return value.empty() || value == "{}" ? std::string(kFlagUsedBare) : value;
}

std::string Listed(const std::vector<std::string>& values) {
    if (values.empty()) return "nothing";
    std::string listed;
    for (const std::string& value : values) listed += (listed.empty() ? "" : ", ") + QuotedShort(value);
    return listed;
}

// The reading itself. The arguments wait on a stack, the next one last, as the parser keeps them,
// each read where it stands: flags joined after a short name go back on it as one argument of the
// reader's own, to be read as the parser reads it.
class Reader {
public:
    Reader(const CLI::App& app, const std::vector<std::string_view>& arguments)
        : app_(app), in_(&app), waiting_(arguments.rbegin(), arguments.rend()) {}

    std::vector<OptionValue> Read() {
        while (!waiting_.empty()) {
            const std::string_view argument = Next();
            if (argument == "--") {
                // The subcommand that has all its positionals hands the rest back to the app, which
                // goes on reading its own options; otherwise every argument after it is a positional.
                if (in_ == chosen_ && PositionalsLeft(*chosen_, words_[chosen_], false) == 0) {
                    in_ = &app_;
                    continue;
                }
                break;
            }
            if (const CLI::App* subcommand = SubcommandFirstNamed(argument)) {
                chosen_ = in_ = subcommand;
            } else if (IsLong(argument)) {
                LongOption(argument);
            } else if (IsShort(*in_, argument)) {
                ShortOption(argument);
            } else {
                ++words_[in_];
            }
        }
        return std::move(values_);
    }

private:
    std::string_view Next() {
        const std::string_view argument = waiting_.back();
        waiting_.pop_back();
        return argument;
    }

    // Until one is named, a subcommand's name names it; null for any other argument.
    const CLI::App* SubcommandFirstNamed(std::string_view argument) const {
        return chosen_ ? nullptr : SubcommandNamed(app_, argument);
    }

    static bool IsLong(std::string_view argument) {
        return argument.size() > 2 && argument.starts_with("--") && NameStart(argument[2]);
    }

    // `-n...`, unless it reads as a negative number and the app has no option of that digit.
    static bool IsShort(const CLI::App& app, std::string_view argument) {
        return argument.size() > 1 && argument[0] == '-' && NameStart(argument[1]) &&
               (!IsDigit(argument[1]) || Named(&app, argument.substr(1, 1), false).option);
    }

    // An argument that is neither an option, a subcommand's name nor "--": a value an option may take
    // beyond the fewest it needs.
    bool IsPlain(const CLI::App& app, std::string_view argument) const {
        return argument != "--" && !SubcommandFirstNamed(argument) && !IsLong(argument) && !IsShort(app, argument);
    }

    // `--name` or `--name=VALUE`: an option the app does not have is no option's value.
    void LongOption(std::string_view argument) {
        const size_t equals = argument.find('=');
        const Found found = Named(in_, argument.substr(2, equals == std::string_view::npos ? equals : equals - 2), true);
        if (!found.option) return;
        if (equals == std::string_view::npos) Values(found, std::nullopt);
        else Values(found, argument.substr(equals + 1));
    }

    // `-n`, `-nVALUE` for an option that takes a value, or flags joined: `-ab` is `-a -b`.
    void ShortOption(std::string_view argument) {
        const Found found = Named(in_, argument.substr(1, 1), false);
        if (!found.option) return;
        const std::string_view rest = argument.substr(2);
        if (IsFlag(*found.option)) {
            values_.push_back({found.option, kFlagUsedBare});
            if (!rest.empty()) waiting_.push_back(made_.emplace_back("-" + std::string(rest)));
            return;
        }
        Values(found, rest.empty() ? std::nullopt : std::optional<std::string_view>(rest));
    }

    // The values of one use of an option: the one written with its name, if any; the next arguments,
    // whatever they are, up to the fewest it takes; then plain ones up to the most it takes, leaving
    // its app's required positionals an argument each, and a "--" after them is theirs.
    void Values(const Found& found, std::optional<std::string_view> written) {
        const CLI::Option& option = *found.option;
        if (IsFlag(option)) {
            values_.push_back({&option, std::string(written ? *written : kFlagUsedBare)});
            return;
        }
        const int fewest = std::min(option.get_type_size_min(), option.get_items_expected_min());
        int most = option.get_items_expected_max();
        if (most >= kUnbounded && !option.get_allow_extra_args()) most = option.get_type_size_max() * option.get_expected_min();
        int taken = 0;
        if (written) {
            values_.push_back({&option, std::string(*written)});
            ++taken;
        }
        for (; taken < fewest && !waiting_.empty(); ++taken) values_.push_back({&option, std::string(Next())});
        if (taken < fewest || (taken >= most && !option.get_allow_extra_args())) return;
        const size_t positionals = PositionalsLeft(*found.owner, words_[found.owner], true);
        for (; (taken < most || option.get_allow_extra_args()) && !waiting_.empty() && IsPlain(*found.owner, waiting_.back()) &&
               positionals < waiting_.size();
             ++taken)
            values_.push_back({&option, std::string(Next())});
        if (!waiting_.empty() && waiting_.back() == "--") waiting_.pop_back();
    }

    const CLI::App& app_;
    const CLI::App* in_;                          // the app whose options the next argument may name
    const CLI::App* chosen_ = nullptr;            // the subcommand named
    std::map<const CLI::App*, size_t> words_;     // the positionals each app took
    std::vector<std::string_view> waiting_;
    std::list<std::string> made_;  // the arguments the reader put back, where they stay while it reads
    std::vector<OptionValue> values_;
};

// `app` and every app under it.
void AddApps(const CLI::App& app, std::vector<const CLI::App*>& apps) {
    apps.push_back(&app);
    for (const CLI::App* subcommand : app.get_subcommands({})) AddApps(*subcommand, apps);
}

}  // namespace

std::vector<OptionValue> ReadOptions(const CLI::App& app, const std::vector<std::string_view>& arguments) {
    return Reader(app, arguments).Read();
}

std::string ReadingApart(const CLI::App& app, const std::vector<OptionValue>& read) {
    std::vector<const CLI::App*> apps;
    AddApps(app, apps);
    for (const CLI::App* from : apps)
        for (const CLI::Option* option : from->get_options()) {
            if (option->get_lnames().empty() && option->get_snames().empty()) continue;  // a positional
            std::vector<std::string> byTheTool;
            for (const OptionValue& value : read)
                if (value.option == option) byTheTool.push_back(IsFlag(*option) ? AsTheParserGivesAFlag(value.value) : value.value);
            const std::vector<std::string>& byTheParser = option->results();
            if (byTheTool != byTheParser)
                return option->get_name() + " is read two ways: " + Listed(byTheTool) + " by the tool, " + Listed(byTheParser) +
                       " by the command-line parser";
        }
    return {};
}

}  // namespace qz::host
