// Black-box tests of ddhost: runs the built tool as a user would and checks its output and exit codes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <CLI/Version.hpp>
#include <nlohmann/json.hpp>

#include "tests/cli/cli_test_support.h"
#include "tests/support/address_sanitizer.h"

namespace cli_test {
namespace {

using nlohmann::json;

// Runs ddhost with standard output into a pipe of one page that does not block, read in small pieces
// as they come, so that most of the tool's writes take only part of what they offer.
Outcome DdhostIntoANonBlockingPipe(const std::vector<std::string>& args) {
    Outcome r;
    int pipeEnds[2] = {-1, -1};
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return r;
    fcntl(pipeEnds[0], F_SETPIPE_SZ, int(sysconf(_SC_PAGESIZE)));
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);  // the tool's descriptor shares this open pipe end
    const fs::path errFile = TempDir() / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (dup2(pipeEnds[1], 1) != 1 || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
        ExecTool(args);
    }
    close(pipeEnds[1]);
    char piece[1000];
    for (ssize_t n; (n = read(pipeEnds[0], piece, sizeof piece)) != 0;) {
        if (n > 0) r.out.append(piece, size_t(n));
        else if (errno != EINTR) break;
    }
    close(pipeEnds[0]);
    r.code = ExitCode(pid);
    r.err = ReadFile(errFile);
    return r;
}

TEST_F(CliTest, InfoShowsIdentity) {
    Outcome r = Ddhost({"info"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    json j = json::parse(r.out);
    EXPECT_EQ(j["DeviceName"], "5170K Analog V02.01");
    EXPECT_EQ(j["ManufacturerName"], "KORVEL");
    EXPECT_EQ(j["GetLocalVersion"], " 1.4.162.1");
    EXPECT_EQ(j["ServerName"], "QZRWLNA6K815309.dll");
    EXPECT_EQ(j["StdMenuEntry"]["3"], "root_menu");
    EXPECT_TRUE(j["StdMenuEntry"]["0"].is_null());
    EXPECT_EQ(j["StdMenuEntry"]["7"], "");
}

TEST_F(CliTest, InfoCountsRegisteredItemsPerKind) {
    Outcome r = Ddhost({"info"});
    ASSERT_EQ(r.code, 0) << r.err;
    json items = json::parse(r.out)["items"];
    // Registered and built items per kind: every registered item has its builder.
    const std::map<std::string, std::pair<int, int>> expected = {
        {"variable", {779, 779}}, {"command", {135, 135}}, {"menu", {127, 127}}, {"edit_display", {3, 3}},
        {"method", {60, 60}}, {"refresh_relation", {20, 20}}, {"unit_relation", {16, 16}},
        {"write_as_one_relation", {2, 2}}, {"array", {24, 24}}, {"collection", {53, 53}},
    };
    for (const auto& [kind, counts] : expected) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(items.contains(kind));
        EXPECT_EQ(items[kind]["registered"], counts.first);
        EXPECT_EQ(items[kind]["built"], counts.second);
    }
    EXPECT_EQ(items.size(), expected.size());
}

struct ListCase {
    std::vector<std::string> args;
    size_t lines;
    std::string first;
};

TEST_F(CliTest, ListGivesIdentifiersInRegistrationOrder) {
    const std::vector<ListCase> cases = {
        {{"list"}, 1219, "variable unique_device_type_code"},
        {{"list", "--kind", "command"}, 135, "command read_unique_identifier"},
        {{"list", "--kind", "edit_display"}, 3, ""},
        {{"list", "--kind", "array"}, 24, ""},
        {{"list", "--kind", "write_as_one_relation"}, 2, ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.args.back());
        Outcome r = Ddhost(c.args);
        ASSERT_EQ(r.code, 0) << r.err;
        std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), c.lines);
        if (!c.first.empty()) {
            EXPECT_EQ(lines.front(), c.first);
        }
        const std::string kind = c.args.size() > 2 ? c.args[2] + " " : "";
        for (const std::string& line : lines) EXPECT_EQ(line.rfind(kind, 0), 0u) << line;
    }
}

TEST_F(CliTest, DumpOneVariable) {
    Outcome r = Ddhost({"dump", "device_id"});
    ASSERT_EQ(r.code, 0) << r.err;
    json j = json::parse(r.out);
    ASSERT_EQ(j["items"].size(), 1u);
    EXPECT_EQ(j["items"][0]["name"], "device_id");
    EXPECT_EQ(j["items"][0]["kind"], "variable");
    EXPECT_TRUE(j["items"][0]["attributes"].is_object());
    EXPECT_TRUE(j["messages"].is_array());
}

TEST_F(CliTest, DumpByKindGivesEveryItemOfThatKind) {
    Outcome r = Ddhost({"dump", "--kind", "array"});
    ASSERT_EQ(r.code, 0) << r.err;
    json j = json::parse(r.out);
    ASSERT_EQ(j["items"].size(), 24u);
    for (const json& item : j["items"]) EXPECT_EQ(item["kind"], "array");
}

// A menu's entries in order, each with the name and kind code of its reference and its qualifiers;
// an element member names the member of the PV's collection.
TEST_F(CliTest, DumpShowsAMenusEntriesWithKindNameAndQualifiers) {
    Outcome r = Ddhost({"dump", "zov_basic_setup", "--set", "primary_variable_code=0"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json entries = json::parse(r.out)["items"][0]["attributes"]["Entries"]["elements"];
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0]["Reference"]["Name"], "tag");
    EXPECT_EQ(entries[0]["Reference"]["Kind"], 0);
    EXPECT_EQ(entries[0]["Qualifier"], json::parse(R"([{"index":0,"value":-1}])"));
    EXPECT_EQ(entries[1]["Reference"]["Name"], "mass_flow_digital_units");
    EXPECT_EQ(entries[2]["Reference"]["Name"], "pv_range");
    EXPECT_EQ(entries[2]["Reference"]["Kind"], 3);
    EXPECT_FALSE(entries[2].contains("Qualifier"));
}

TEST_F(CliTest, DumpWithSetValues) {
    const std::vector<std::vector<std::string>> cases = {
        {"dump", "--set", "device_id=5", "device_id"},
        {"dump", "device_id", "--set", "device_id=5"},
        {"dump", "--set", "device_id=5", "--set", "device_id=6", "device_id"},
    };
    for (const auto& args : cases) {
        Outcome r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        json j = json::parse(r.out);
        ASSERT_EQ(j["items"].size(), 1u);
        EXPECT_EQ(j["items"][0]["name"], "device_id");
    }
}

// Relations show their kind and their lists in stored order; with no PV assigned, the write-as-one
// relation's members are left out, each site's message twice.
TEST_F(CliTest, DumpShowsRelationsWithKindAndMembersInOrder) {
    Outcome r = Ddhost({"dump", "flocal_relation", "pv_range_wao", "zov_pv_unit_relation"});
    ASSERT_EQ(r.code, 0) << r.err;
    json j = json::parse(r.out);
    ASSERT_EQ(j["items"].size(), 3u);
    EXPECT_EQ(j["items"][0]["kind"], "refresh_relation");
    std::vector<std::string> refresh, trigger;
    for (const json& ref : j["items"][0]["attributes"]["RefreshVariables"]["elements"]) refresh.push_back(ref["Name"]);
    for (const json& ref : j["items"][0]["attributes"]["TriggerVariables"]["elements"]) trigger.push_back(ref["Name"]);
    EXPECT_EQ(refresh, (std::vector<std::string>{"mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit",
                                                 "mass_flow_minimum_span", "vol_flow_upper_sensor_limit",
                                                 "vol_flow_lower_sensor_limit", "vol_flow_minimum_span"}));
    EXPECT_EQ(trigger, (std::vector<std::string>{"flocal", "fcf"}));
    EXPECT_EQ(j["items"][1]["kind"], "write_as_one_relation");
    EXPECT_EQ(j["items"][1]["attributes"]["Members"]["class"], "DDWriteAsOneMemberList");
    EXPECT_FALSE(j["items"][1]["attributes"]["Members"].contains("elements"));
    EXPECT_EQ(j["items"][2]["kind"], "unit_relation");
    EXPECT_EQ(j["items"][2]["attributes"]["Dependents"]["elements"][0]["Name"], "ma_1_cutoff");
    std::vector<std::string> relationMessages;
    for (const json& m : j["messages"]) {
        const std::string text = m.get<std::string>();
        if (const size_t at = text.find("5170Krela_r2.dd:"); at != std::string::npos) relationMessages.push_back(text.substr(at));
    }
    EXPECT_EQ(relationMessages, (std::vector<std::string>{
                                    "5170Krela_r2.dd: 410, 32: reference evaluates to Nothing",
                                    "5170Krela_r2.dd: 410, 32: reference evaluates to Nothing",
                                    "5170Krela_r2.dd: 411, 32: reference evaluates to Nothing",
                                    "5170Krela_r2.dd: 411, 32: reference evaluates to Nothing",
                                    "5170Krela_r2.dd: 235, 26: reference evaluates to Nothing",
                                    "5170Krela_r2.dd: 235, 26: reference evaluates to Nothing"}));
}

TEST_F(CliTest, TraceKnownItemSucceeds) {
    Outcome r = Ddhost({"trace", "variable", "device_id"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

struct ErrorCase {
    const char* what;
    std::vector<std::string> args;
    std::string needle;
};

TEST_F(CliTest, ErrorsAreOneClearLine) {
    const std::vector<ErrorCase> cases = {
        {"bad list kind", {"list", "--kind", "relation"}, "relation"},
        {"bad dump kind", {"dump", "--kind", "relation"}, "relation"},
        {"unknown item", {"dump", "no_such_item"}, "no_such_item"},
        {"unknown item of a kind", {"dump", "--kind", "menu", "device_id"}, "device_id"},
        {"bad trace kind", {"trace", "nonsense", "device_id"}, "nonsense"},
        {"unknown trace item", {"trace", "variable", "no_such_item"}, "no_such_item"},
        {"trace without name", {"trace", "variable"}, "name"},
        {"set without '='", {"dump", "--set", "bogus", "device_id"}, "bogus"},
        {"set without name", {"dump", "--set", "=1", "device_id"}, "=1"},
        {"set unknown variable", {"dump", "--set", "unknown_var=1", "device_id"}, "unknown_var"},
        {"set a non-variable", {"dump", "--set", "read_unique_identifier=1", "device_id"}, "read_unique_identifier"},
        {"bad language", {"dump", "--lang", "xx", "device_id"}, "xx"},
        {"no subcommand", {}, "subcommand"},
        {"unknown subcommand", {"bogus"}, "bogus"},
        {"extra argument", {"list", "extra"}, "extra"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectOneLineError(Ddhost(c.args), c.needle);
    }
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndOneHint) {
    const std::vector<ErrorCase> cases = {
        {"no subcommand", {}, "subcommand"},
        {"unknown subcommand", {"bogus"}, "bogus"},
        {"extra argument", {"list", "extra"}, "extra"},
        {"trace without name", {"trace", "variable"}, "name"},
        {"run without method", {"run"}, "method"},
        {"bad dump language", {"dump", "--lang", "xx", "device_id"}, "xx"},
        {"bad run language", {"run", "zov_auto_zero", "--lang", "xx"}, "xx"},
        {"unknown option", {"info", "--bogus"}, "--bogus"},
        {"option without value", {"list", "--kind"}, "--kind"},
        {"bad kind", {"list", "--kind", "relation"}, "relation"},
        {"set without '='", {"dump", "--set", "bogus", "device_id"}, "bogus"},
    };
    const std::string hint = "--help for usage";
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome r = Ddhost(c.args);
        ExpectOneLineError(r, c.needle);
        EXPECT_EQ(r.code, 2);
        size_t first = r.err.find(hint);
        EXPECT_NE(first, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(hint, first + 1), std::string::npos) << "one hint: " << r.err;
    }
}

// The one list of kinds the refusals of a kind name.
const std::string kKindList = "(one of: array, collection, command, edit_display, menu, method, refresh_relation, unit_relation, "
                              "variable, write_as_one_relation)";

// A command line as a shell would take it, an empty argument written as ''.
std::string Joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) line += (line.empty() ? "" : " ") + (arg.empty() ? "''" : arg);
    return line;
}

// An option given the empty text is refused by name, never read as not given: a script that passes
// an unset variable (--kind "$K" or --kind="$K") learns so. `--NAME=` with nothing after `=` is that
// empty value, never a call for the next argument, wherever it stands and whatever follows it. Nothing
// is loaded, read or written first, and help beside it does not hide it. An environment variable set
// to the empty text is unset.
TEST_F(CliTest, AnOptionGivenAnEmptyValueIsRefusedByName) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        // Spaced.
        {{"list", "--kind", ""}, "--kind"},
        {{"dump", "--kind", ""}, "--kind"},
        {{"dump", "tag", "--kind", ""}, "--kind"},
        {{"dump", "--lang", "", "tag"}, "--lang"},
        {{"dump", "--set", "", "tag"}, "--set"},
        {{"trace", "variable", "tag", "--set", ""}, "--set"},
        {{"run", "zov_auto_zero", "--script", ""}, "--script"},
        {{"run", "--script", ""}, "--script"},
        {{"--library", "", "info"}, "--library"},
        {{"list", "--library", ""}, "--library"},
        {{"register", "--library", ""}, "--library"},
        // `=` with nothing after it, last and before another argument, before or after the subcommand.
        {{"list", "--kind="}, "--kind"},
        {{"list", "--kind=", "method"}, "--kind"},
        {{"dump", "--kind=", "variable", "tag"}, "--kind"},
        {{"dump", "--kind=", "tag"}, "--kind"},
        {{"dump", "--lang="}, "--lang"},
        {{"dump", "--lang=", "tag"}, "--lang"},
        {{"run", "zov_auto_zero", "--lang="}, "--lang"},
        {{"run", "--lang=", "zov_auto_zero"}, "--lang"},
        {{"run", "zov_auto_zero", "--script="}, "--script"},
        {{"run", "zov_auto_zero", "--script=", "--set", "rt_zero=0.25"}, "--script"},
        {{"run", "--script=", "zov_auto_zero"}, "--script"},
        {{"run", "zov_auto_zero", "--script=", "--empty-frame"}, "--script"},
        {{"run", "zov_auto_zero", "--script=", "--", "--empty-frame"}, "--script"},
        {{"dump", "--set="}, "--set"},
        {{"dump", "tag", "--set=", "--lang", "de"}, "--set"},
        {{"trace", "--set=", "variable", "tag"}, "--set"},
        {{"run", "zov_auto_zero", "--set=", "rt_zero=0.25", "--script", "zero.txt"}, "--set"},
        {{"--library=", "info"}, "--library"},
        {{"--library=", "list", "--kind", "method"}, "--library"},
        {{"info", "--library="}, "--library"},
        {{"register", "--library="}, "--library"},
        {{"run", "zov_auto_zero", "--library=", "--script", "zero.txt"}, "--library"},
        {{"run", "zov_auto_zero", "--empty-frame="}, "--empty-frame"},
        {{"run", "zov_auto_zero", "--empty-frame= "}, "--empty-frame"},
        // Help beside it, either spelling, before or after it.
        {{"list", "--kind", "", "--help"}, "--kind"},
        {{"list", "--kind=", "--help"}, "--kind"},
        {{"list", "-h", "--kind="}, "--kind"},
        {{"--help", "list", "--kind="}, "--kind"},
        {{"dump", "--lang=", "-h"}, "--lang"},
        {{"run", "--script", "", "-h"}, "--script"},
        {{"run", "zov_auto_zero", "-h", "--script="}, "--script"},
        {{"--library=", "--help"}, "--library"},
        {{"info", "--library", "", "-h"}, "--library"},
    };
    const fs::path store = TempDir() / "empty-value-store.json";
    for (const auto& [args, option] : cases) {
        SCOPED_TRACE(Joined(args));
        // The same, whether the library can be loaded or not: the value is refused before it is.
        for (const std::string& library : {Env("QZ_COMPONENT_LIBRARY"), std::string("/nonexistent/empty-value.so")}) {
            Outcome r = Ddhost(args, {{"QZ_REGISTRY_FILE", store.string()}, {"QZ_COMPONENT_LIBRARY", library}});
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "ddhost: " + option + ": the value is empty (run with --help for usage)\n");
        }
    }
    EXPECT_FALSE(fs::exists(store));

    Outcome info = Ddhost({"info"}, {{"QZ_COMPONENT_LIBRARY", ""}});
    EXPECT_EQ(info.code, 0) << info.err;
    EXPECT_NE(info.out.find("\"ServerName\""), std::string::npos) << info.out;
    const fs::path config = TempDir() / "empty-value-config";
    Outcome registered = Ddhost({"register"}, {{"QZ_REGISTRY_FILE", ""}, {"XDG_CONFIG_HOME", config.string()}});
    EXPECT_EQ(registered.code, 0) << registered.err;
    EXPECT_TRUE(fs::exists(config / "ddhost" / "registry.json"));
}

// Blanks alone are a value given, not the empty one (a file may be named " "): each option takes
// them as it takes any value, in either spelling.
TEST_F(CliTest, BlanksAloneAreTheValueGiven) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"list", "--kind", " "}, 2, "ddhost: --kind: unknown kind ' ' " + kKindList + " (run with --help for usage)\n"},
        {{"list", "--kind=\t"}, 2, "ddhost: --kind: unknown kind '\\x09' " + kKindList + " (run with --help for usage)\n"},
        {{"run", "zov_auto_zero", "--script", " "}, 1,
         "ddhost: error 0x80070057 (ScriptedUser): cannot use the script ' ': No such file or directory\n"},
        {{"run", "zov_auto_zero", "--script=  "}, 1,
         "ddhost: error 0x80070057 (ScriptedUser): cannot use the script '  ': No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Outcome r = Ddhost(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--library", " ", "info"}, {"info", "--library= "}}) {
        SCOPED_TRACE(args.back());
        Outcome r = Ddhost(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library ' ': No such file or directory\n");
    }
}

// A value of --empty-frame that is neither true nor false, or empty, is a usage error found before
// anything is loaded: whatever library is named, by option or by variable, and with help beside it.
TEST_F(CliTest, AFlagValueIsRefusedBeforeAnythingLoads) {
    const std::pair<std::string, std::string> values[] = {
        {"x", "'x' is not true or false"}, {"{}", "'{}' is not true or false"}, {"", "the value is empty"}, {" \t", "the value is empty"}};
    struct Way {
        std::vector<std::string> before, after;
        std::map<std::string, std::string> env;
    };
    const Way ways[] = {
        {{}, {"--library", "/nonexistent/flag.so"}, {}},
        {{"--library=/nonexistent/flag.so"}, {}, {}},
        {{}, {}, {{"QZ_COMPONENT_LIBRARY", "/nonexistent/flag.so"}}},
        {{}, {"--help"}, {}},
        {{}, {"-h"}, {}},
        {{"--help"}, {}, {}},
    };
    for (const auto& [value, why] : values)
        for (const Way& way : ways) {
            std::vector<std::string> args = way.before;
            for (const char* arg : {"run", "zov_auto_zero", "--script", "zero.txt"}) args.push_back(arg);
            args.push_back("--empty-frame=" + value);
            args.insert(args.end(), way.after.begin(), way.after.end());
            std::string line;
            for (const std::string& arg : args) line += " " + arg;
            SCOPED_TRACE(line);
            Outcome r = Ddhost(args, way.env);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "ddhost: --empty-frame: " + why + " (run with --help for usage)\n");
        }
}

// Command lines, each with what its usage error names.
using UsageCases = std::vector<std::pair<std::vector<std::string>, std::string>>;

// Each command line ends as a usage error: nothing printed, status 2, and the one line that says why.
void ExpectUsageErrors(const UsageCases& cases, const std::map<std::string, std::string>& env = {}) {
    for (const auto& [args, why] : cases) {
        SCOPED_TRACE(Joined(args));
        const Outcome r = Ddhost(args, env);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: " + why + " (run with --help for usage)\n");
    }
}

// Ways to write a command line around what it holds: the arguments before it and after it.
using Ways = std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>;

// Each command line, written each way, ends as its usage error (ExpectUsageErrors).
void ExpectUsageErrorsEveryWay(const UsageCases& cases, const Ways& ways, const std::map<std::string, std::string>& env) {
    UsageCases lines;
    for (const auto& [args, why] : cases)
        for (const auto& [before, after] : ways) {
            std::vector<std::string> line = before;
            line.insert(line.end(), args.begin(), args.end());
            line.insert(line.end(), after.begin(), after.end());
            lines.emplace_back(line, why);
        }
    ExpectUsageErrors(lines, env);
}

// Each command line passes every check made before the load, and ends where the library `missing`
// (which `env` names) cannot be loaded.
void ExpectTheLoadToFail(const std::vector<std::vector<std::string>>& lines, const std::string& missing,
                         const std::map<std::string, std::string>& env) {
    for (const std::vector<std::string>& args : lines) {
        SCOPED_TRACE(Joined(args));
        const Outcome r = Ddhost(args, env);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library " + missing +
                             ": No such file or directory\n");
    }
}

// Every value whose rightness needs no component is a usage error found before anything is loaded,
// read or written: whatever library is named, and with help beside it, before or after. The value
// next to each refused one passes the check and goes on to the library, which cannot be loaded.
TEST_F(CliTest, EveryValueNeedingNoComponentIsRefusedBeforeAnythingLoads) {
    const std::string notLanguage = " not in {en,de,fr,kt}";
    const UsageCases refused = {
        {{"list", "--kind", "bogus"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"list", "--kind=Variable"}, "--kind: unknown kind 'Variable' " + kKindList},
        {{"list", "--kind", "var"}, "--kind: unknown kind 'var' " + kKindList},
        {{"dump", "--kind=variabl", "tag"}, "--kind: unknown kind 'variabl' " + kKindList},
        {{"trace", "m", "tag"}, "kind: unknown kind 'm' " + kKindList},
        {{"dump", "--kind", "relation", "tag"}, "--kind: unknown kind 'relation' " + kKindList},
        {{"trace", "bogus", "tag"}, "kind: unknown kind 'bogus' " + kKindList},
        {{"trace", "variables", "tag", "--set", "tag=a"}, "kind: unknown kind 'variables' " + kKindList},
        {{"dump", "--lang", "xx", "tag"}, "--lang: 'xx'" + notLanguage},
        {{"dump", "--lang=EN"}, "--lang: 'EN'" + notLanguage},
        {{"run", "zov_auto_zero", "--lang", "xx"}, "--lang: 'xx'" + notLanguage},
        {{"run", "--lang", "zov_auto_zero", "--script", "zero.txt"}, "--lang: 'zov_auto_zero'" + notLanguage},
        {{"dump", "tag", "--set", "x"}, "--set: expected NAME=VALUE, got 'x'"},
        {{"dump", "tag", "--set=x"}, "--set: expected NAME=VALUE, got 'x'"},
        {{"dump", "tag", "--set", "=1"}, "--set: expected NAME=VALUE, got '=1'"},
        {{"trace", "variable", "tag", "--set", "tag"}, "--set: expected NAME=VALUE, got 'tag'"},
        {{"run", "zov_auto_zero", "--set", "rt_zero"}, "--set: expected NAME=VALUE, got 'rt_zero'"},
    };
    const std::string missing = "/nonexistent/usage.so";
    const fs::path store = TempDir() / "usage-store.json";
    const std::map<std::string, std::string> env = {{"QZ_REGISTRY_FILE", store.string()}, {"QZ_COMPONENT_LIBRARY", missing}};
    const Ways ways = {{{}, {}}, {{}, {"--library", missing}}, {{"--library=" + missing}, {}},
                       {{}, {"--help"}}, {{}, {"-h"}}, {{"--help"}, {}}, {{"-h"}, {}}};
    ExpectUsageErrorsEveryWay(refused, ways, env);
    EXPECT_FALSE(fs::exists(store));

    const std::vector<std::vector<std::string>> passed = {
        {"list", "--kind", "variable"},       {"list", "--kind=write_as_one_relation"}, {"trace", "array", "tag"},
        {"dump", "--lang", "kt", "tag"},      {"run", "zov_auto_zero", "--lang=en"},    {"dump", "tag", "--set", "a="},
        {"dump", "tag", "--set=a=="},         {"run", "zov_auto_zero", "--set", "x=1"}, {"trace", "variable", "tag", "--set", "t= "},
        {"run", "zov_auto_zero", "--empty-frame=1"}};
    ExpectTheLoadToFail(passed, missing, env);
}

// Of two refused values, the one named is the first in the help's order (the tool's own options, then
// the subcommand's positionals, then its options; of one option, its first value), wherever each is
// written; a refused value comes before what the parser found wrong with the rest.
TEST_F(CliTest, OfTwoRefusedValuesTheFirstInTheHelpsOrderIsNamed) {
    const UsageCases cases = {
        {{"dump", "--set", "x", "--kind", "bogus"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"dump", "--lang", "xx", "--kind", "bogus"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"dump", "--set=", "--lang", "xx"}, "--lang: 'xx' not in {en,de,fr,kt}"},
        {{"run", "--set", "x", "--lang", "xx", "zov_auto_zero"}, "--lang: 'xx' not in {en,de,fr,kt}"},
        {{"run", "zov_auto_zero", "--empty-frame=x", "--script="}, "--script: the value is empty"},
        {{"run", "zov_auto_zero", "--empty-frame=x", "--empty-frame="}, "--empty-frame: 'x' is not true or false"},
        {{"run", "zov_auto_zero", "--empty-frame=", "--empty-frame=x"}, "--empty-frame: the value is empty"},
        {{"list", "--kind=", "--library="}, "--library: the value is empty"},
        {{"trace", "bogus", "tag", "--set", "x"}, "kind: unknown kind 'bogus' " + kKindList},
        {{"dump", "--set", "x", "--set", "=1"}, "--set: expected NAME=VALUE, got 'x'"},
        {{"list", "--kind", "bogus", "extra"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"run", "--lang", "xx"}, "--lang: 'xx' not in {en,de,fr,kt}"},
        {{"info", "--bogus", "--library="}, "--library: the value is empty"},
        // A refused value comes before an option given too often; of two such options, the first in the help's order.
        {{"list", "--kind", "variable", "--kind", "bogus"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"--library", "a", "--library", "b", "list", "--kind", "bogus"}, "--kind: unknown kind 'bogus' " + kKindList},
        {{"list", "--kind", "variable", "--kind", "method", "--library", "a", "--library", "b"}, "--library: given 2 values, it takes 1"},
        {{"run", "--set", "x", "--script", "a", "--script", "b"}, "--set: expected NAME=VALUE, got 'x'"},
        {{"run", "zov_auto_zero", "--lang", "de", "--script", "a", "--lang", "fr", "--script", "b"}, "--script: given 2 values, it takes 1"},
    };
    ExpectUsageErrors(cases, {{"QZ_COMPONENT_LIBRARY", "/nonexistent/order.so"}});
}

// An option given more values than it takes is a usage error found before anything is loaded, read or
// written, in the tool's own words whatever parser release reads the line, `--help` or `-h` beside it or
// not and whatever else is missing. Given once it passes; so do the flags and the options of many values.
TEST_F(CliTest, AnOptionGivenMoreOftenThanItTakesIsRefusedBeforeAnythingLoads) {
    const std::string twice = ": given 2 values, it takes 1";
    const UsageCases cases = {
        {{"--library", "a", "--library", "b", "info"}, "--library" + twice},
        {{"--library", "a", "--library", "b"}, "--library" + twice},
        {{"--library", "a", "--library", "b", "register"}, "--library" + twice},
        {{"--library=a", "register", "--library", "b"}, "--library" + twice},
        {{"list", "--kind", "variable", "--kind", "variable"}, "--kind" + twice},
        {{"dump", "tag", "--kind", "variable", "--kind", "variable"}, "--kind" + twice},
        {{"dump", "tag", "--kind", "variable", "--kind=variable"}, "--kind" + twice},
        {{"dump", "--lang", "de", "--lang", "de"}, "--lang" + twice},
        {{"run", "zov_auto_zero", "--lang=de", "--lang", "fr"}, "--lang" + twice},
        {{"run", "zov_auto_zero", "--script", "s.txt", "--script", "s.txt"}, "--script" + twice},
        {{"run", "--script", "s.txt", "--script", "s.txt"}, "--script" + twice},
        {{"list", "--kind", "variable", "--kind", "variable", "--kind", "method"}, "--kind: given 3 values, it takes 1"},
    };
    const std::string missing = "/nonexistent/count.so";
    const fs::path store = TempDir() / "count-store.json";
    const std::map<std::string, std::string> env = {{"QZ_REGISTRY_FILE", store.string()}, {"QZ_COMPONENT_LIBRARY", missing}};
    ExpectUsageErrorsEveryWay(cases, {{{}, {}}, {{}, {"--help"}}, {{}, {"-h"}}, {{"--help"}, {}}, {{"-h"}, {}}}, env);
    EXPECT_FALSE(fs::exists(store));

    const std::vector<std::vector<std::string>> passed = {
        {"--library", missing, "info"},
        {"list", "--kind", "variable"},
        {"dump", "tag", "device_id", "--set", "tag=a", "--set", "tag=b", "--lang", "de"},
        {"trace", "variable", "tag", "--set", "tag=a", "--set=tag=b"},
        {"run", "zov_auto_zero", "--script", "s.txt", "--empty-frame", "--empty-frame=no", "--lang", "de", "--set", "a=1", "--set", "b=2"}};
    ExpectTheLoadToFail(passed, missing, env);
}

// Every option reads its value alike whether it is written `--NAME=VALUE` or `--NAME VALUE`, and every
// positional whether it stands among the options or after `--`: the whole output, errors and status are
// the same, and the values took effect. Values the parser reads by what they hold (a list in brackets,
// an escape in doubled brackets) read alike in both spellings too, whatever they end in.
TEST_F(CliTest, EveryValueReadsAlikeInBothSpellings) {
    const std::string library = Env("QZ_COMPONENT_LIBRARY");
    const std::string script = WriteScript("spellings.txt", "ok\nok\nok\nok\nok\n");
    const fs::path store = TempDir() / "spellings-store.json";
    // A command line: its first words, each option with its value, its positionals, and the words after.
    struct Line {
        std::vector<std::string> words;
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<std::string> positionals, after;
    };
    auto spelled = [](const Line& line, bool joined, bool apart) {
        std::vector<std::string> args = line.words;
        if (!apart) args.insert(args.end(), line.positionals.begin(), line.positionals.end());
        for (const auto& [name, value] : line.options) {
            if (joined) args.push_back(name + "=" + value);
            else args.insert(args.end(), {name, value});
        }
        args.insert(args.end(), line.after.begin(), line.after.end());
        if (apart && !line.positionals.empty()) {
            args.push_back("--");
            args.insert(args.end(), line.positionals.begin(), line.positionals.end());
        }
        return args;
    };
    struct Case {
        Line line;
        std::vector<std::string> shows;  // what the output holds when every value took effect; none: any outcome
    };
    const Case cases[] = {
        {{{}, {{"--library", library}}, {}, {"info"}}, {"\"ServerName\""}},
        {{{"info"}, {{"--library", library}}, {}, {}}, {"\"ServerName\""}},
        {{{"list"}, {{"--kind", "method"}}, {}, {}}, {"method zov_auto_zero\n"}},
        {{{"dump"}, {{"--kind", "variable"}, {"--lang", "de"}, {"--set", "tag=abc"}}, {"device_type", "tag"}, {}},
         {"\"Gerätetyp\"", "\"Instr.kennzeichen\"", "\"ABC\""}},
        {{{"trace"}, {{"--set", "tag=x"}}, {"variable", "tag"}, {}}, {"IDDVariable.Label put"}},
        {{{"run"}, {{"--script", script}, {"--lang", "de"}, {"--set", "rt_zero=0.5"}}, {"zov_auto_zero"}, {}}, {"Nullpunkt:  0.50"}},
        {{{"register"}, {{"--library", library}}, {}, {}}, {"registered "}},
        {{{"unregister"}, {{"--library", library}}, {}, {}}, {"unregistered "}},
        {{{"dump"}, {{"--set", "[tag=a,descriptor=b]"}}, {"tag", "descriptor"}, {}}, {}},
        {{{"dump"}, {{"--kind", "[[vvaarriiaabbllee]]"}}, {"tag"}, {}}, {}},
        {{{"run"}, {{"--script", "[[zzeerroo..ttxxtt]]"}}, {"zov_auto_zero"}, {}}, {}},
        {{{"list"}, {{"--kind", "[[\x01\x02\x02]]"}}, {}, {}}, {}},
        {{{"run"}, {}, {"[[aa\x01\x02\x02" "bb]]"}, {}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Outcome> outcomes;
        std::vector<std::string> lines;
        for (const auto& [joined, apart] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            if (apart && c.line.positionals.empty()) continue;
            lines.push_back(Joined(spelled(c.line, joined, apart)));
            outcomes.push_back(Ddhost(spelled(c.line, joined, apart), {{"QZ_REGISTRY_FILE", store.string()}}));
        }
        SCOPED_TRACE(lines.front());
        if (!c.shows.empty()) {
            EXPECT_EQ(outcomes.front().code, 0) << outcomes.front().err;
        }
        for (const std::string& shown : c.shows) EXPECT_NE(outcomes.front().out.find(shown), std::string::npos) << shown;
        for (size_t i = 1; i < outcomes.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            EXPECT_EQ(outcomes[i].code, outcomes.front().code);
            EXPECT_EQ(outcomes[i].err, outcomes.front().err);
            EXPECT_TRUE(outcomes[i].out == outcomes.front().out) << "the same output";
        }
    }
}

// `--NAME=` written whole as the value of another option, or as a positional, is that argument as
// written, for every option and positional the tool reads; never a refusal, never shortened.
TEST_F(CliTest, AnEmptyEqualsValueTakenWholeByAnotherIsTheArgumentAsWritten) {
    const std::string missing = "/nonexistent/whole.so";
    const std::string noLibrary = "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library ";
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"--library", "--kind=", "info"}, 1, noLibrary + "--kind=: No such file or directory"},
        {{"info", "--library", "--script="}, 1, noLibrary + "--script=: No such file or directory"},
        {{"list", "--kind", "--kind="}, 2, "--kind: unknown kind '--kind=' " + kKindList + " (run with --help for usage)"},
        {{"dump", "--kind", "--lang=", "tag"}, 2, "--kind: unknown kind '--lang=' " + kKindList + " (run with --help for usage)"},
        {{"dump", "--lang", "--kind="}, 2, "--lang: '--kind=' not in {en,de,fr,kt} (run with --help for usage)"},
        {{"run", "zov_auto_zero", "--lang", "--set="}, 2, "--lang: '--set=' not in {en,de,fr,kt} (run with --help for usage)"},
        {{"trace", "--", "--kind=", "tag"}, 2, "kind: unknown kind '--kind=' " + kKindList + " (run with --help for usage)"},
    };
    for (const auto& [args, code, line] : cases) {
        SCOPED_TRACE(Joined(args));
        const Outcome r = Ddhost(args, {{"QZ_COMPONENT_LIBRARY", missing}});
        EXPECT_EQ(r.code, code);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, (code == 2 ? "ddhost: " : "") + line + "\n");
    }
    // With the library: the names reach the component as written.
    const std::string noItem = "ddhost: error 0x80070057 (ddhost): no item named ";
    const std::vector<std::pair<std::vector<std::string>, std::string>> named = {
        {{"dump", "--", "--kind="}, noItem + "'--kind='"},
        {{"dump", "tag", "--set", "--kind="}, noItem + "'--kind' of kind variable"},
        {{"trace", "variable", "tag", "--set", "--kind={}"}, noItem + "'--kind' of kind variable"},
        {{"run", "--script", "--x={}", "--", "--lang={}"}, noItem + "'--lang={}' of kind method"},
        {{"trace", "variable", "--", "--set="}, noItem + "'--set=' of kind variable"},
        {{"run", "--", "--script="}, noItem + "'--script=' of kind method"},
        {{"run", "zov_auto_zero", "--set", "--lang="}, noItem + "'--lang' of kind variable"},
        {{"run", "zov_auto_zero", "--script", "--kind="},
         "ddhost: error 0x80070057 (ScriptedUser): cannot use the script '--kind=': No such file or directory"},
    };
    for (const auto& [args, line] : named) {
        SCOPED_TRACE(Joined(args));
        const Outcome r = Ddhost(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, line + "\n");
    }
}

// After `++` a subcommand's options end: what follows is the tool's, which has no such option, and an
// empty `=` value there is no option's value to refuse.
TEST_F(CliTest, AfterPlusPlusTheSubcommandsOptionsEnd) {
    const UsageCases cases = {
        {{"run", "zov_auto_zero", "++", "--script="}, "The following argument was not expected: --script="},
        {{"dump", "tag", "++", "--kind="}, "The following argument was not expected: --kind="},
        {{"dump", "tag", "++", "--kind=variable"}, "The following argument was not expected: --kind=variable"},
    };
    ExpectUsageErrors(cases);
    // `++` ends the options, not the global ones: the library is the tool's to load.
    const Outcome library = Ddhost({"list", "++", "--library=/nonexistent/plus.so"});
    EXPECT_EQ(library.code, 1);
    EXPECT_EQ(library.err, "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library /nonexistent/plus.so: No "
                           "such file or directory\n");
}

// A spelling that command-line parser releases read otherwise ends as this release's parser ends it:
// `--SUB.NAME=VALUE` is the subcommand's option from release 2.4 on, and no argument it expects
// before; `-.5` a number from 2.6 on, and a short option before.
TEST_F(CliTest, ASpellingReleasesReadOtherwiseEndsAsThisReleasesParserEndsIt) {
    constexpr bool kSubcommandNames = CLI11_VERSION_MAJOR > 2 || (CLI11_VERSION_MAJOR == 2 && CLI11_VERSION_MINOR >= 4);
    constexpr bool kNumbers = CLI11_VERSION_MAJOR > 2 || (CLI11_VERSION_MAJOR == 2 && CLI11_VERSION_MINOR >= 6);
    const std::string missing = "/nonexistent/release.so";
    const std::map<std::string, std::string> env = {{"QZ_COMPONENT_LIBRARY", missing}};
    const std::string noLibrary = "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library ";
    const Outcome named = Ddhost({"run", "zov_auto_zero", "--run.script=zero.txt"}, env);
    const Outcome empty = Ddhost({"run", "zov_auto_zero", "--run.script="}, env);
    if (kSubcommandNames) {
        EXPECT_EQ(named.code, 1);
        EXPECT_EQ(named.err, noLibrary + missing + ": No such file or directory\n");
        EXPECT_EQ(empty.code, 2);
        EXPECT_EQ(empty.err, "ddhost: --script: the value is empty (run with --help for usage)\n");
    } else {
        EXPECT_EQ(named.code, 2);
        EXPECT_EQ(named.err, "ddhost: The following argument was not expected: --run.script=zero.txt (run with --help for usage)\n");
        EXPECT_EQ(empty.code, 2);
        EXPECT_EQ(empty.err, "ddhost: The following argument was not expected: --run.script= (run with --help for usage)\n");
    }
    const Outcome number = Ddhost({"run", "-.5", "--", "--library=/nonexistent/x.so"}, env);
    if (kNumbers) {
        EXPECT_EQ(number.code, 1);
        EXPECT_EQ(number.err, noLibrary + "/nonexistent/x.so: No such file or directory\n");
    } else {
        EXPECT_EQ(number.code, 2);
        EXPECT_EQ(number.err, "ddhost: The following arguments were not expected: -.5 -- (run with --help for usage)\n");
    }
}

// An empty or blank argument or path a message names is shown in quotes, never as nothing.
TEST_F(CliTest, AnEmptyOrBlankArgumentIsShownQuoted) {
    const UsageCases cases = {
        {{"run", "zov_auto_zero", ""}, "The following argument was not expected: ''"},
        {{"run", "zov_auto_zero", " "}, "The following argument was not expected: ' '"},
        {{"list", "", "x", "\t"}, "The following arguments were not expected: '' x '\\x09'"},
        {{"info", " a"}, "The following argument was not expected:  a"},
        {{""}, "unknown subcommand ''"},
        {{"--kind=variable"}, "unknown subcommand '--kind=variable'"},
        {{"--kind="}, "unknown subcommand '--kind='"},
        {{"--kind={}"}, "unknown subcommand '--kind={}'"},
        {{"info", "--kind="}, "The following argument was not expected: --kind="},
        {{"run", "zov_auto_zero", "--bogus=", "--=", "--x={}", "a=b"}, "The following arguments were not expected: --bogus= --= --x={} a=b"},
        {{"run", "zov_auto_zero", "--empty-frame", ""}, "The following argument was not expected: ''"},
    };
    ExpectUsageErrors(cases);
    // The bare flag, and then the method still to come.
    const Outcome method = Ddhost({"run", "--empty-frame", ""});
    EXPECT_EQ(method.code, 1);
    EXPECT_EQ(method.err, "ddhost: error 0x80070057 (ddhost): no item named '' of kind method\n");
    for (const std::string& path : {std::string(" "), std::string("  ")}) {
        SCOPED_TRACE("'" + path + "'");
        const Outcome r = Ddhost({"info"}, {{"QZ_COMPONENT_LIBRARY", path}});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library '" + path +
                             "': No such file or directory\n");
    }
}

// Reading the arguments takes memory in step with their size, within the room `--help` needs and a few
// megabytes more: 100,000 joined help flags print the help (the parser keeps a result for each
// letter), and 10,000 uses of an option written with `=` beside a value of 100,000 U+0001 (once the
// first character of a mark that grew with the arguments) end with the refusal of that value.
TEST_F(CliTest, TheArgumentsAreReadInMemoryInStepWithTheirSize) {
#if QZ_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here";
#endif
    const Outcome help = Ddhost({"--help"});
    ASSERT_EQ(help.code, 0) << help.err;
    rlim_t enough = 0;
    for (rlim_t kb = 8192; kb <= 65536 && !enough; kb += 512)
        if (Ddhost({"--help"}, {}, {}, kb).out == help.out) enough = kb;
    ASSERT_GT(enough, 0u) << "--help did not print within 64 MB";
    const rlim_t limit = enough + 16 * 1024;

    const Outcome cluster = Ddhost({"-h" + std::string(100000, 'h')}, {}, {}, limit);
    EXPECT_EQ(cluster.code, 0) << cluster.err;
    EXPECT_EQ(cluster.out, help.out);
    EXPECT_EQ(cluster.err, "");

    std::vector<std::string> joined = {"list", "--kind=" + std::string(100000, '\x01')};
    joined.insert(joined.end(), 10000, "--kind=x");
    const Outcome refused = Ddhost(joined, {}, {}, limit);
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "ddhost: --kind: unknown kind '" + Repeated("\\x01", 200) + "...' (100000 bytes) " + kKindList +
                               " (run with --help for usage)\n");
}

// The help holds the tool's own words: its usage line names the tool as it was run, and each subcommand
// and option it names with what it is for, however the command-line library lays out its lines.
TEST_F(CliTest, HelpNamesEachSubcommandAndOptionAndSucceeds) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {{"--help"},
         {Tool() + " [OPTIONS] SUBCOMMAND", "ddhost: load the device-description component and inspect its items", "--library",
          "component library to load (default: QZ_COMPONENT_LIBRARY or the built one)", "info",
          "identity answers and item counts by kind", "list", "registered identifiers in registration order", "dump",
          "compute items and print them as JSON", "trace", "frame calls of one compute request", "run",
          "run a method against a simulated device and print what happens", "register",
          "register the component in the registration store", "unregister", "remove the component's registration"}},
        {{"dump", "--help"},
         {Tool() + " dump [OPTIONS]", "compute items and print them as JSON", "names", "item identifiers (default: all)", "--kind",
          "only this kind: array, collection, command, edit_display, menu, method, refresh_relation, unit_relation, "
          "variable, write_as_one_relation",
          "--lang", "show texts in this language (default: every language as stored)", "--set",
          "current value of a variable, NAME=VALUE (repeatable)"}},
        {{"run", "--help"},
         {Tool() + " run [OPTIONS] method", "method", "method identifier", "--script", "answers and device replies, one per line (default: read the terminal)",
          "--lang", "language of the prompts", "--set", "--empty-frame",
          "start with a frame that has read nothing from the device (=VALUE: true, on, yes, enable, t, y, + or a whole "
          "number above 0; false, off, no, disable, f, n, - or one of 0 or below)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        Outcome r = Ddhost(c.args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.err, "");
        // A long line may be wrapped: blanks and line ends are one blank here.
        std::string text;
        for (char ch : r.out) {
            const bool blank = ch == ' ' || ch == '\n' || ch == '\t';
            if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : ch;
        }
        for (const std::string& words : c.words) EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << r.out;
    }
}

TEST_F(CliTest, LibraryThatCannotBeLoaded) {
    const fs::path text = TempDir() / "not-a-library.so";
    std::ofstream(text) << "this is plain text, not a shared library\n";
    for (const std::string& path : {std::string("/nonexistent/x.so"), text.string()}) {
        SCOPED_TRACE(path);
        Outcome r = Ddhost({"--library", path, "info"});
        ExpectOneLineError(r, path);
        EXPECT_NE(Lower(r.err).find("cannot load"), std::string::npos) << r.err;
    }
}

TEST_F(CliTest, RegisterThenUnregister) {
    const std::string clsid = "{06035d02-6e1a-443b-85fc-a091cf976cc6}";
    const fs::path store = TempDir() / "registry.json";
    fs::remove(store);
    const std::map<std::string, std::string> env = {{"QZ_REGISTRY_FILE", store.string()}};

    Outcome reg = Ddhost({"register"}, env);
    ASSERT_EQ(reg.code, 0) << reg.err;
    EXPECT_EQ(reg.err, "");
    EXPECT_NE(Lower(ReadFile(store)).find(clsid), std::string::npos) << ReadFile(store);

    Outcome unreg = Ddhost({"unregister"}, env);
    ASSERT_EQ(unreg.code, 0) << unreg.err;
    EXPECT_EQ(unreg.err, "");
    EXPECT_EQ(Lower(ReadFile(store)).find(clsid), std::string::npos) << ReadFile(store);
}

// A store holding a NUL byte is damaged wherever the NUL stands: register and unregister refuse it
// with one line naming the offset of the first NUL, and leave the file as it was (what follows a NUL
// is never dropped by a rewrite).
TEST_F(CliTest, RegisterAndUnregisterRefuseAStoreHoldingANul) {
    using namespace std::string_literals;
    const std::string store = R"({"version":1,"keys":{}})";  // 23 bytes
    struct Case {
        const char* what;
        std::string text;
        size_t offset;  // of the first NUL
    };
    const Case cases[] = {
        {"a second store after a NUL", R"({"version":1,"keys":{"MyApp":{"values":{"":"user data A"}}}})" + "\0"s +
                                           R"({"version":1,"keys":{"Other":{"values":{"":"user data B"}}}})",
         60},
        {"a NUL first", "\0"s + store, 0},
        {"a NUL in a value", R"({"version":1,"keys":{"A":{"values":{"":"a)" + "\0"s + R"(b"}}}})", 41},
        {"a NUL right after the store", store + "\0"s, 23},
        {"a tail of NULs", store + "\n" + std::string(512, '\0'), 24},
        {"a NUL at byte 4,096 of a store past 4 KiB",  // the value starts at byte 40
         R"({"version":1,"keys":{"A":{"values":{"":")" + std::string(4056, 'a') + "\0"s + std::string(1000, 'a') +
             "\"}}}}\n",
         4096},
    };
    for (const Case& c : cases) {
        for (const char* command : {"register", "unregister"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + command);
            const std::string path = WriteScript("nul-registry.json", c.text);
            Outcome r = Ddhost({command}, {{"QZ_REGISTRY_FILE", path}});
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "ddhost: error 0x80004005 (RegistryStore): the registration store " + path +
                                 " is damaged: it holds a NUL byte at offset " + std::to_string(c.offset) + "\n");
            EXPECT_EQ(ReadFile(path), c.text);
            EXPECT_FALSE(fs::exists(path + ".lock"));
        }
    }
}

// A key or value named twice in one object of a hand-edited store: register and unregister refuse
// it, naming the name and where it stands, and leave the file as it was (no name's value is lost).
TEST_F(CliTest, RegisterAndUnregisterRefuseAStoreNamingAKeyTwice) {
    struct Case {
        std::string text, damage;
    };
    const Case cases[] = {
        {R"({"keys":{"X":{"values":{"":"a"}},"X":{"values":{"":"b"}}},"version":1})", R"(the root has subkey "X" twice)"},
        {R"({"keys":{"CLSID":{"keys":{"X":{"values":{"":"a","":"b"}}}}},"version":1})",
         R"(key "CLSID\X" has value "" twice)"},
    };
    for (const Case& c : cases) {
        for (const char* command : {"register", "unregister"}) {
            SCOPED_TRACE(c.damage + ", " + command);
            const std::string path = WriteScript("twice-registry.json", c.text);
            Outcome r = Ddhost({command}, {{"QZ_REGISTRY_FILE", path}});
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "ddhost: error 0x80004005 (RegistryStore): the registration store " + path + " is damaged: " +
                                 c.damage + "\n");
            EXPECT_EQ(ReadFile(path), c.text);
            EXPECT_FALSE(fs::exists(path + ".lock"));
        }
    }
}

// Damage written while register waits for the lock, after its first read found the store sound:
// the read under the lock refuses it, and the file stays as the damage left it.
TEST_F(CliTest, RegisterRefusesDamageWrittenWhileItWaitsForTheLock) {
    const std::string sound = R"({"keys":{},"version":1})", damaged = R"({"keys":{},"version":2})";
    const std::string path = WriteScript("locked-registry.json", sound);
    const int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0) << std::strerror(errno);
    ASSERT_EQ(flock(lock, LOCK_EX), 0) << std::strerror(errno);
    struct stat lockFile {};
    ASSERT_EQ(fstat(lock, &lockFile), 0);

    const fs::path outFile = TempDir() / "locked-stdout.txt", errFile = TempDir() / "locked-stderr.txt";
    StartedTool tool(fork());
    if (tool.Pid() == 0) {
        setenv("QZ_REGISTRY_FILE", path.c_str(), 1);
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
        ExecTool({"register"});
    }
    ASSERT_GT(tool.Pid(), 0);
    // The tool waits once the kernel lists it blocked on the lock file in /proc/locks, a line
    // "N: -> FLOCK ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; the bound is far past its start.
    auto waitsForLock = [&] {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            std::istringstream fields(line);
            std::string number, arrow, type, mode, access, owner, file;
            if (!(fields >> number >> arrow >> type >> mode >> access >> owner >> file) || arrow != "->") continue;
            if (owner == std::to_string(tool.Pid()) && file.substr(file.rfind(':') + 1) == std::to_string(lockFile.st_ino))
                return true;
        }
        return false;
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (!waitsForLock()) {
        ASSERT_FALSE(tool.Ended(status)) << "register ended before it waited for the lock: " << ReadFile(errFile);
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "register was not seen waiting for the lock in 20 s";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    close(lock);

    EXPECT_EQ(tool.Wait(), 1);
    EXPECT_EQ(ReadFile(outFile), "");
    EXPECT_EQ(ReadFile(errFile), "ddhost: error 0x80004005 (RegistryStore): the registration store " + path +
                                     " is damaged: its format version 2 is not 1\n");
    EXPECT_EQ(ReadFile(path), damaged);
}

// The library path that register and unregister print reaches the terminal escaped.
TEST_F(CliTest, RegisteredPathIsShownEscaped) {
    const fs::path copy = TempDir() / "lib\x1B[2J.so";
    fs::copy_file(Env("QZ_COMPONENT_LIBRARY"), copy, fs::copy_options::overwrite_existing);
    const std::map<std::string, std::string> env = {{"QZ_REGISTRY_FILE", (TempDir() / "escaped-registry.json").string()}};
    for (const char* command : {"register", "unregister"}) {
        SCOPED_TRACE(command);
        Outcome r = Ddhost({"--library", copy.string(), command}, env);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.find('\x1B'), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("lib\\x1B[2J.so"), std::string::npos) << r.out;
    }
    fs::remove(copy);
}

// A copy of the component library cut inside what the loader maps: it must not crash ddhost.
TEST_F(CliTest, DamagedLibraryIsOneClearError) {
    const fs::path cut = TempDir() / "cut.so";
    fs::copy_file(Env("QZ_COMPONENT_LIBRARY"), cut, fs::copy_options::overwrite_existing);
    fs::resize_file(cut, 4096 * 3);
    Outcome r = Ddhost({"--library", cut.string(), "info"});
    ExpectOneLineError(r, cut.string());
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
}

TEST_F(CliTest, GlobalOptionsMayFollowTheSubcommand) {
    const std::string library = Env("QZ_COMPONENT_LIBRARY");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"info", "--library", library},
                                                 {"list", "--kind", "array", "--library", library},
                                                 {"dump", "device_id", "--library", library},
                                                 {"trace", "variable", "device_id", "--library", library}}) {
        SCOPED_TRACE(args.front());
        Outcome r = Ddhost(args, {{"QZ_COMPONENT_LIBRARY", "/nonexistent/x.so"}});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    ExpectOneLineError(Ddhost({"list", "--library", "/nonexistent/y.so"}), "/nonexistent/y.so");
}

// Output that is lost is an error (exit 1) that names why the write failed, also for a run that
// would have said how it ended by its own status: aborted by the user (3) or ended through its abort
// methods (4).
TEST_F(CliTest, OutputThatCannotBeWrittenFailsEveryCommand) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path store = TempDir() / "full-registry.json";
    const std::string aborting = WriteScript("full-abort.txt", "ok\nabort\nok\n");
    const std::string throughAbortMethods = WriteScript("full-chana.txt", "ok\nchoose 0\nchoose 1\nok\n");
    const std::vector<std::vector<std::string>> commands = {
        {"info"}, {"list"}, {"dump", "device_id"}, {"trace", "variable", "device_id"}, {"register"}, {"--help"},
        {"run", "temp_offset_cal", "--script", aborting},
        {"run", "set_chana", "--empty-frame", "--script", throughAbortMethods},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        Outcome r = Ddhost(args, {{"QZ_REGISTRY_FILE", store.string()}}, "/dev/full");
        EXPECT_EQ(r.code, 1);
        // In the format of every error, as the last line, with the reason the write failed.
        EXPECT_TRUE(("\n" + r.err).ends_with("\nddhost: error 0x80004005 (ddhost): cannot write the output: No space left on device\n"))
            << r.err;
    }
}

// The tool's own line when its memory runs out.
const std::string kOwnOutOfMemoryLine = "ddhost: error 0x8007000E (ddhost): out of memory\n";

// Memory that runs out anywhere, also in a destructor, in the component or while an error is reported,
// ends the tool as every error does: the whole output and status 0, or one error line and status 1,
// with what was printed before it kept; never a signal. The limits reach from where the tool has just
// started to where it has room for everything.
TEST_F(CliTest, OutOfMemoryIsOneErrorLineAndStatusOne) {
#if QZ_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here";
#endif
    // Out of memory, from the tool or the component (a compute's line names the item), or a library
    // that the loader cannot map.
    const std::regex errorLine(
        "ddhost: error 0x8007000E \\([^\n]+\\): out of memory( \\(computing [^\n]+\\))?\n|"
        "ddhost: error 0x80070002 \\(ComponentLibrary\\): cannot load component library [^\n]+\n");
    const std::string endedWithError = "Method ended with an error\n";
    const std::map<std::string, std::string> env = {{"QZ_REGISTRY_FILE", (TempDir() / "memory-registry.json").string()}};
    const std::string script = WriteScript("memory-self-test.txt", "ok\n");
    const std::vector<std::vector<std::string>> commands = {
        {"info"}, {"dump", "device_type"}, {"run", "self_test", "--script", script}, {"register"}};
    int ownLines = 0;
    for (const auto& args : commands) {
        const Outcome whole = Ddhost(args, env);
        ASSERT_EQ(whole.code, 0) << whole.err;
        for (rlim_t kb = 9000; kb <= 24000; kb += 1000) {
            SCOPED_TRACE(args.front() + " within " + std::to_string(kb) + " KB");
            const Outcome r = Ddhost(args, env, {}, kb);
            // A build that needs more (a debug build) may not start at the lowest limits: the loader
            // had no room for the libraries, and none of the tool ran.
            if (r.code == 127 && r.err.find(": error while loading shared libraries: ") != std::string::npos) continue;
            if (r.code == 0) {
                EXPECT_EQ(r.out, whole.out);
                EXPECT_EQ(r.err, whole.err);
                continue;
            }
            EXPECT_EQ(r.code, 1) << r.err;
            EXPECT_TRUE(std::regex_match(r.err, errorLine)) << r.err;
            ownLines += r.err == kOwnOutOfMemoryLine;
            std::string printed = r.out;
            if (printed.ends_with(endedWithError)) printed.resize(printed.size() - endedWithError.size());
            EXPECT_TRUE(whole.out.starts_with(printed)) << r.out;
        }
    }
    EXPECT_GT(ownLines, 0) << "no limit met the tool's own line of out of memory";
}

// Memory that runs out while the tool reads its arguments, before any command runs, or while it reports
// them as not expected, ends it with the same one line and status 1. Twelve arguments of 128 KiB each:
// the limits reach from where the tool cannot start to where it has room to refuse them. Just above
// what the loader needs there is no room even for the error object of a failed allocation, and the
// C++ runtime aborts (a band of about 100 KB, before the first limit that gives the line).
TEST_F(CliTest, OutOfMemoryWhileReadingTheArgumentsIsOneErrorLine) {
#if QZ_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here";
#endif
    std::vector<std::string> args = {"info"};
    for (char c = 'a'; c < 'a' + 12; ++c) args.push_back(std::string(128 * 1024 - 1, c));
    const Outcome refused = Ddhost(args);
    ASSERT_EQ(refused.code, 2) << refused.err;
    int ownLines = 0, refusals = 0;
    bool loaderHadNoRoom = false;  // at the limit before
    for (rlim_t kb = 8000; kb <= 24000; kb += 256) {
        SCOPED_TRACE("within " + std::to_string(kb) + " KB");
        const Outcome r = Ddhost(args, {}, {}, kb);
        const bool below = loaderHadNoRoom;
        loaderHadNoRoom = r.code == 127;
        if (r.code == 127) continue;  // the loader had no room: none of the tool ran
        // Next to a limit where it had no room, the loader itself may fail on a bad mapping (some
        // releases of the C library): none of the tool ran either, and nothing was printed.
        if (below && ownLines == 0 && refusals == 0 && r.code == 128 + SIGSEGV && r.out.empty() && r.err.empty()) continue;
        if (ownLines == 0 && r.code == 128 + SIGABRT && r.err == "terminate called without an active exception\n") continue;
        EXPECT_EQ(r.out, "");
        if (r.code == 2) {
            EXPECT_EQ(r.err, refused.err);
            ++refusals;
            continue;
        }
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, kOwnOutOfMemoryLine);
        ownLines += r.err == kOwnOutOfMemoryLine;
    }
    EXPECT_GT(ownLines, 0) << "no limit met the arguments' reading";
    EXPECT_GT(refusals, 0) << "no limit gave room to refuse the arguments";
}

// Output to a descriptor that does not block waits until it takes more: every byte arrives, in order.
TEST_F(CliTest, OutputIntoANonBlockingPipeReadInSmallPiecesIsWhole) {
    const Outcome plain = Ddhost({"dump"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    const Outcome piped = DdhostIntoANonBlockingPipe({"dump"});
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out.size(), plain.out.size());
    EXPECT_TRUE(piped.out == plain.out) << "the same bytes as a dump into a file";
}

// The current value a dump or trace uses, read back from the dumped variable.
json ValueAfterSet(const std::string& assignment) {
    Outcome r = Ddhost({"dump", "mass_flow_upper_sensor_limit", "--set", "mass_flow_upper_sensor_limit=" + assignment});
    EXPECT_EQ(r.code, 0) << r.err;
    return r.code == 0 ? json::parse(r.out)["items"][0]["attributes"]["Value"] : json();
}

TEST_F(CliTest, SetValuesAreNumbersWhereTheyReadAsNumbers) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5", "Integer"}, {"-40000", "Long"},   {"2.5", "Double"}, {"1e3", "Double"}, {"nan", "Double"},
        {"inf", "Double"}, {"-inf", "Double"}, {"NaN", "Double"}, {"abc", "String"}, {"", "String"},
    };
    for (const auto& [text, type] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ValueAfterSet(text)["type"], type);
    }
    EXPECT_EQ(ValueAfterSet("2.5")["value"], 2.5);
    // A number too small for a Double reads as the nearest one, as a C++ parser reads it.
    for (const char* tiny : {"1e-400", "-1e-400"}) {
        SCOPED_TRACE(tiny);
        json value = ValueAfterSet(tiny);
        EXPECT_EQ(value["type"], "Double");
        EXPECT_EQ(value["value"], 0.0);
    }
    EXPECT_EQ(ValueAfterSet("4e-320")["value"], 4e-320);
    // A NaN limit has no order: the variable that reads it still builds.
    for (const char* special : {"nan", "inf", "-inf"}) {
        SCOPED_TRACE(special);
        for (const char* command : {"dump", "trace"}) {
            std::vector<std::string> args = {command, "mass_flow_digital_cutoff", "--set",
                                             std::string("mass_flow_upper_sensor_limit=") + special};
            if (std::string(command) == "trace") args.insert(args.begin() + 1, "variable");
            Outcome r = Ddhost(args);
            EXPECT_EQ(r.code, 0) << command << ": " << r.err;
        }
    }
}

TEST_F(CliTest, ErrorLinesCarryNumberSourceAndDescription) {
    const std::vector<ErrorCase> cases = {
        {"a text where a number is read", {"dump", "mass_flow_digital_cutoff", "--set", "mass_flow_upper_sensor_limit=abc"},
         "0x800A000D (QZRWLNA6K815309): Type mismatch"},
        {"the variable the text was given for", {"dump", "mass_flow_digital_cutoff", "--set", "mass_flow_upper_sensor_limit=abc"},
         "mass_flow_upper_sensor_limit"},
        {"the item computed", {"dump", "mass_flow_digital_cutoff", "--set", "mass_flow_upper_sensor_limit=abc"},
         "variable mass_flow_digital_cutoff"},
        {"the same through trace",
         {"trace", "variable", "mass_flow_digital_cutoff", "--set", "mass_flow_upper_sensor_limit=abc"},
         "mass_flow_upper_sensor_limit"},
        {"a number beyond range", {"dump", "device_id", "--set", "mass_flow_upper_sensor_limit=1e999"},
         "0x80070057 (ddhost): --set mass_flow_upper_sensor_limit"},
        {"a text longer than its variable", {"dump", "device_id", "--set", "tag=" + std::string(100000, 'a')},
         "0x80070057 (ddhost): --set tag: the value does not fit the type of tag: a text of at most 8 characters"},
        {"a control character in a packed text", {"run", "zov_auto_zero", "--set", "descriptor=AB\x07"},
         "0x80070057 (ddhost): --set descriptor: the value does not fit the type of descriptor: packed ASCII holds no control characters"},
        {"an unknown item", {"dump", "no_such_item"}, "0x80070057 (ddhost): no item named 'no_such_item'"},
        {"a library that cannot be loaded", {"--library", "/nonexistent/x.so", "info"}, "0x80070002 (ComponentLibrary)"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome r = Ddhost(c.args);
        if (c.args.front() == "trace") {
            EXPECT_NE(r.code, 0);
            EXPECT_NE(r.err.find(c.needle), std::string::npos) << r.err;
        } else {
            ExpectOneLineError(r, c.needle);
        }
    }
}

// `run` gives its --set values to the device too, so each must be one the device can hold; a script's
// `device set` likewise. `dump` and `trace` give a number to the frame alone and take any.
TEST_F(CliTest, RunTakesOnlyValuesTheDeviceCanHold) {
    const fs::path script = TempDir() / "device_set.txt";
    std::ofstream(script) << "# the device's channel B\ndevice set chan_b=100000\n";
    const fs::path numberForText = TempDir() / "number_tag.txt";
    std::ofstream(numberForText) << "device set tag=123456789\n";
    const std::string tooLongTag = "the value does not fit the type of tag: a text of at most 8 characters (given '123456789')";
    const std::string packed =
        "the value does not fit the type of sensor_model: packed ASCII holds no control characters, only space to _ "
        "(0x20 to 0x5F), with a to z taken as A to Z (given 'abc~{}')";
    const std::vector<ErrorCase> cases = {
        {"a script's device set", {"run", "set_chana", "--script", script.string()},
         "device_set.txt line 2: 'device set': the value does not fit the type of chan_b: a decimal whole number of 1 byte, 0 to 255 "
         "(given '100000')"},
        {"a fraction for an integer", {"run", "set_chana", "--set", "chan_b=2.5"},
         "0x80070057 (ddhost): --set chan_b: the value does not fit the type of chan_b: a decimal whole number of 1 byte, 0 to 255 "
         "(given '2.5')"},
        {"a float beyond a single's range", {"run", "set_chana", "--set", "rt_zero=3.5e38"},
         "--set rt_zero: the value does not fit the type of rt_zero: a single float"},
        {"characters packed ASCII cannot encode", {"run", "set_chana", "--set", "sensor_model=abc~{}"},
         "0x80070057 (ddhost): --set sensor_model: " + packed},
        {"the same for the frame alone", {"dump", "sensor_model", "--set", "sensor_model=abc~{}"}, "--set sensor_model: " + packed},
        // What is given for a text variable is its text, also when it reads as a number.
        {"a number as a text longer than its variable", {"run", "set_chana", "--set", "tag=123456789"}, tooLongTag},
        {"the same for the frame alone", {"dump", "tag", "--set", "tag=123456789"}, tooLongTag},
        {"the same in a script", {"run", "set_chana", "--script", numberForText.string()}, "number_tag.txt line 1: 'device set': " + tooLongTag},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectOneLineError(Ddhost(c.args), c.needle);
    }
    const std::vector<std::tuple<std::string, std::string, json>> taken = {
        {"chan_b", "2.5", {{"type", "Double"}, {"value", 2.5}}},
        {"chan_b", "100000", {{"type", "Long"}, {"value", 100000}}},
        {"tag", "tag_1", {{"type", "String"}, {"value", "TAG_1"}}},  // packed ASCII upper-cases
        {"tag", "123", {{"type", "String"}, {"value", "123"}}},      // a text variable's value is text
        {"tag", "1e3", {{"type", "String"}, {"value", "1E3"}}},      // as written, not as the number reads
        {"tag", "a=b", {{"type", "String"}, {"value", "A=B"}}},      // the name ends at the first `=`
        {"tag", "==", {{"type", "String"}, {"value", "=="}}},
    };
    for (const auto& [name, given, value] : taken) {
        SCOPED_TRACE(name + "=" + given);
        Outcome r = Ddhost({"dump", name, "--set", name + "=" + given});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(json::parse(r.out)["items"][0]["attributes"]["Value"], value);
    }
}

// Of several bad --set values the first fault is told: the form and the name of every --set come
// first, then each value in the order given.
TEST_F(CliTest, BadSetValuesAreToldFormAndNameFirstThenEachValueInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const std::string chanB = "ddhost: error 0x80070057 (ddhost): --set chan_b: the value does not fit the type of chan_b: a decimal "
                              "whole number of 1 byte, 0 to 255 (given '2.5')\n";
    const std::string rtZero = "ddhost: error 0x80070057 (ddhost): --set rt_zero: the value '1e400' is beyond the range of a number\n";
    const Case cases[] = {
        {"a bad form after a bad value", {"run", "self_test", "--set", "rt_zero=1e400", "--set", "noequals"}, 2,
         "ddhost: --set: expected NAME=VALUE, got 'noequals' (run with --help for usage)\n"},
        {"an unknown name after a bad value", {"dump", "rt_zero", "--set", "rt_zero=1e400", "--set", "no_such=1"}, 1,
         "ddhost: error 0x80070057 (ddhost): no item named 'no_such' of kind variable\n"},
        {"two bad values", {"run", "set_chana", "--set", "chan_b=2.5", "--set", "rt_zero=1e400"}, 1, chanB},
        {"the same two the other way round", {"run", "set_chana", "--set", "rt_zero=1e400", "--set", "chan_b=2.5"}, 1, rtZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = Ddhost(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, EchoedInputIsShortenedAndControlCharactersEscaped) {
    const std::string longName(128 * 1000, 'n');
    const std::vector<std::vector<std::string>> cases = {
        {"dump", longName},
        {"dump", "--set", longName + "=1", "device_id"},
        {"list", "--kind", longName},
        {longName},
        {"dump", "bad\x1B[31mname\x07\x9B"},
        {"list", "--kind", "\x1B]0;title\x07"},
        {"dump", "mass_flow_digital_cutoff", "--set", "mass_flow_upper_sensor_limit=\x1B[2J"},
        {"unknown\x1B[1m"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size() > 1 ? args[1].substr(0, 20) : args[0].substr(0, 20));
        Outcome r = Ddhost(args);
        EXPECT_NE(r.code, 0);
        ASSERT_EQ(Lines(r.err).size(), 1u);
        EXPECT_LT(r.err.size(), 3000u);
        for (char c : r.err.substr(0, r.err.size() - 1)) {
            EXPECT_FALSE((unsigned char)c < 0x20 || c == 0x7F) << "control character " << int(c);
        }
    }
    // Each control character escaped (C0, DEL, a well-formed C1, bytes that are no UTF-8), and a long
    // input cut after exactly 200 bytes.
    const std::vector<std::pair<std::string, std::string>> echoes = {
        {"bad\x1B[31mname", "'bad\\x1B[31mname'"},
        {"bad\x7Fname", "'bad\\x7Fname'"},
        {"bad\xC2\x9Bname", "'bad\\xC2\\x9Bname'"},
        {"bad\xC0\xAFname", "'bad\\xC0\\xAFname'"},
        {"caf\xC3\xA9", "'caf\xC3\xA9'"},
        {std::string(1000, 'n'), "'" + std::string(200, 'n') + "...' (1000 bytes)"},
        // Format characters steer the terminal as control characters do: U+202E and U+FEFF.
        {"bad\xE2\x80\xAEname", "'bad\\xE2\\x80\\xAEname'"},
        {"\xEF\xBB\xBFname", "'\\xEF\\xBB\\xBFname'"},
        // Bytes that are no character show escaped up to the cut, which leaves out no more of them.
        {"a" + std::string(299, '\x80'), "'a" + Repeated("\\x80", 199) + "...' (300 bytes)"},
    };
    for (const auto& [input, echo] : echoes) {
        SCOPED_TRACE(echo.substr(0, 20));
        Outcome r = Ddhost({"dump", input});
        EXPECT_NE(r.err.find("no item named " + echo + "\n"), std::string::npos) << r.err;
    }
}

// Every echo of what a user typed is cut after 200 bytes, whatever it was typed for; the paths of
// --library, --script and QZ_REGISTRY_FILE too.
TEST_F(CliTest, EveryEchoOfInputIsCutShort) {
    const std::string typed(300, 'y');
    const std::string cut = std::string(200, 'y') + "... (300 bytes)";
    const std::string quotedCut = "'" + std::string(200, 'y') + "...' (300 bytes)";
    // Paths: a folder named by 250 letters, as a script's folder and as a registration store.
    const fs::path folder = TempDir() / std::string(250, 'f');
    fs::create_directories(folder);
    const std::string script = WriteScript(folder.filename().string() + "/bad.txt", "bogus\n");
    auto cutPath = [](const std::string& path) { return path.substr(0, 200) + "... (" + std::to_string(path.size()) + " bytes)"; };
    const std::string noLibrary = "/nonexistent/" + typed;
    const std::string noScript = "/nonexistent/" + typed;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string whole;  // what was typed, which must not show whole
        std::string echo;
        int code;
    };
    const std::vector<Case> cases = {
        {"a method name", {"run", typed}, {}, typed, "no item named " + quotedCut + " of kind method", 1},
        {"run --lang", {"run", "zov_auto_zero", "--lang", typed}, {}, typed, "--lang: " + quotedCut + " not in {en,de,fr,kt}", 2},
        {"dump --lang", {"dump", "device_id", "--lang", typed}, {}, typed, "--lang: " + quotedCut + " not in {en,de,fr,kt}", 2},
        {"an argument not expected", {"list", typed}, {}, typed, "not expected: " + cut, 2},
        {"a flag's value", {"run", "zov_auto_zero", "--empty-frame=" + typed}, {}, typed, "--empty-frame: " + quotedCut + " is not true or false", 2},
        {"an option not known", {"info", "--" + typed}, {}, typed, "not expected: --" + std::string(198, 'y') + "... (302 bytes)", 2},
        {"--library", {"--library", noLibrary, "info"}, {}, noLibrary, "cannot load component library " + cutPath(noLibrary) + ": ", 1},
        {"--script", {"run", "zov_auto_zero", "--script", noScript}, {}, noScript, "cannot use the script '" + noScript.substr(0, 200) + "...' (" + std::to_string(noScript.size()) + " bytes): ", 1},
        {"--script in a line's error", {"run", "zov_auto_zero", "--script", script}, {}, script,
         cutPath(script) + " line 1: unknown answer 'bogus'", 1},
        {"QZ_REGISTRY_FILE", {"register"}, {{"QZ_REGISTRY_FILE", folder.string()}}, folder.string(),
         "the registration store " + cutPath(folder.string()), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome r = Ddhost(c.args, c.env);
        ExpectOneLineError(r, c.echo);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err.find(c.whole), std::string::npos) << r.err;
    }
}

// Paths the platform names, and a script's `device set` name, are echoed as the bytes given: stray and
// Latin-1 bytes as \xNN (never U+FFFD), cut only past 200 bytes, with the size given.
TEST_F(CliTest, EchoesShowTheBytesGivenWithTheirTrueSize) {
    const std::string library = "/nonexistent/a" + std::string(240, '\x80');
    const fs::path store = TempDir() / ("\xFF" + std::string(250, 'f'));
    fs::create_directories(store);
    const std::string storeShown = TempDir().string() + "/\\xFF" + std::string(200 - TempDir().string().size() - 2, 'f') + "... (" +
                                   std::to_string(store.string().size()) + " bytes)";
    const std::string name200 = std::string(198, 'n') + "\xFF\xFF";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string echo;
    };
    const std::vector<Case> cases = {
        {"--library", {"--library", library, "info"}, {},
         "cannot load component library /nonexistent/a" + Repeated("\\x80", 186) + "... (254 bytes): "},
        {"QZ_COMPONENT_LIBRARY", {"info"}, {{"QZ_COMPONENT_LIBRARY", "/nonexistent/caf\xE9.so"}},
         "cannot load component library /nonexistent/caf\\xE9.so: "},
        {"QZ_REGISTRY_FILE", {"register"}, {{"QZ_REGISTRY_FILE", store.string()}}, "the registration store " + storeShown + ": "},
        {"a stray byte in a device set name", {"run", "self_test", "--script", WriteScript("stray-name.txt", "device set ab\xFF" "c=1\n")}, {},
         "stray-name.txt line 1: 'device set': no variable named 'ab\\xFFc'\n"},
        {"a device set name of 200 bytes", {"run", "self_test", "--script", WriteScript("name-200.txt", "device set " + name200 + "=1\n")}, {},
         "'device set': no variable named '" + std::string(198, 'n') + "\\xFF\\xFF'\n"},
        {"a device set name of 251 bytes",
         {"run", "self_test", "--script", WriteScript("name-251.txt", "device set " + std::string(251, 'n') + "=1\n")}, {},
         "'device set': no variable named '" + std::string(200, 'n') + "...' (251 bytes)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome r = Ddhost(c.args, c.env);
        ExpectOneLineEnding(r, c.echo);
        EXPECT_EQ(r.err.find("\xEF\xBF\xBD"), std::string::npos) << r.err;
    }
}

// What is given for a text variable is its text, also a number beyond a Double's range; another
// variable still refuses such a number, by --set and in a script.
TEST_F(CliTest, ATextVariableTakesANumberBeyondRangeAsItsText) {
    for (const auto& [name, given, text] : {std::tuple{"tag", "1e400", "1E400"}, std::tuple{"sp_mass_rate_text", "-1e999", "-1e999"}}) {
        SCOPED_TRACE(name);
        Outcome dump = Ddhost({"dump", name, "--set", std::string(name) + "=" + given});
        ASSERT_EQ(dump.code, 0) << dump.err;
        EXPECT_EQ(json::parse(dump.out)["items"][0]["attributes"]["Value"], json({{"type", "String"}, {"value", text}}));
        const std::string answers = "ok\n";
        Outcome set = Ddhost({"run", "self_test", "--set", std::string(name) + "=" + given, "--script", WriteScript("text.txt", answers)});
        EXPECT_EQ(set.code, 0) << set.err;
        EXPECT_EQ(set.err, "");
        Outcome script = Ddhost({"run", "self_test", "--script", WriteScript("device-text.txt", "device set " + std::string(name) + "=" + given + "\n" + answers)});
        EXPECT_EQ(script.code, 0) << script.err;
        EXPECT_EQ(script.err, "");
    }
    const std::string beyond = "the value '1e400' is beyond the range of a number\n";
    ExpectOneLineEnding(Ddhost({"run", "self_test", "--set", "rt_zero=1e400"}), "(ddhost): --set rt_zero: " + beyond);
    ExpectOneLineEnding(Ddhost({"dump", "rt_zero", "--set", "rt_zero=1e400"}), "(ddhost): --set rt_zero: " + beyond);
    ExpectOneLineEnding(Ddhost({"run", "self_test", "--script", WriteScript("beyond.txt", "device set rt_zero=1e400\n")}),
                       "beyond.txt line 1: 'device set' rt_zero: " + beyond);
}

// A method that is not there is one error naming it, before the transcript has begun.
TEST_F(CliTest, RunningAnUnknownMethodIsOneErrorBeforeTheTranscript) {
    Outcome r = Ddhost({"run", "no_such", "--script", WriteScript("unknown-method.txt", "ok\n")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ddhost: error 0x80070057 (ddhost): no item named 'no_such' of kind method\n");
}

// A byte-order mark is no part of a script's first line, but anywhere else it is what was typed:
// the answer it starts is unknown, and the error shows the mark.
TEST_F(CliTest, AByteOrderMarkAfterAScriptsStartShowsInTheError) {
    Outcome r = Ddhost({"run", "zov_auto_zero", "--script", WriteScript("marks.txt", "\xEF\xBB\xBFok\n\xEF\xBB\xBFok\n")});
    ExpectOneLineError(r, "line 2: unknown answer '\\xEF\\xBB\\xBFok'");
}

// An ASCII text holds one byte a character, for the frame alone too: a format character is refused,
// and the refusal shows it escaped. (The dump's JSON writes such characters as they are: see the
// JSON writer's tests.)
TEST_F(CliTest, DumpRefusesFormatCharactersInAnAsciiText) {
    Outcome r = Ddhost({"dump", "sp_mass_rate_text", "--set", "sp_mass_rate_text=a\xE2\x80\xAE" "b\xEF\xBB\xBF"});
    ExpectOneLineError(r, "--set sp_mass_rate_text: the value does not fit the type of sp_mass_rate_text: ASCII holds one byte a "
                          "character: only printable characters, space to ~ and U+00A0 to U+00FF (given 'a\\xE2\\x80\\xAEb\\xEF\\xBB\\xBF')");
}

TEST_F(CliTest, TraceNamesItsKindArgument) {
    Outcome r = Ddhost({"trace", "widget", "x"});
    ExpectOneLineError(r, "kind: unknown kind 'widget'");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.find("--kind"), std::string::npos) << r.err;
}

// A text given with --set is decoded strictly: an overlong form is U+FFFD, not the character it spells.
TEST_F(CliTest, SetTextsAreDecodedStrictly) {
    // Bytes that are no UTF-8 (an overlong '/') read as U+FFFD, which no ASCII text holds; read
    // loosely, they would be a '/' and taken.
    Outcome r = Ddhost({"dump", "sp_mass_rate_text", "--set", "sp_mass_rate_text=\xC0\xAF"});
    ExpectOneLineError(r, "ASCII holds one byte a character");
    r = Ddhost({"dump", "tag", "--set", "tag=ABCDEFGH"});
    ASSERT_EQ(r.code, 0) << "a text as long as its variable: " << r.err;
    EXPECT_EQ(json::parse(r.out)["items"][0]["attributes"]["Value"]["value"], "ABCDEFGH");
}

// A value given with --set is the whole argument after its first '=': blanks after it are kept, as no
// line is read.
TEST_F(CliTest, ASetValueKeepsTheBlanksAfterIt) {
    for (const auto& [set, held] : {std::pair{"tag=AB ", "AB "}, {"tag=AB  ", "AB  "}, {"tag= AB", " AB"},
                                    {"sp_mass_rate_text=ab ", "ab "}, {"sp_mass_rate_text=ab\t", nullptr}}) {
        SCOPED_TRACE(set);
        const std::string name = std::string(set).substr(0, std::string(set).find('='));
        Outcome r = Ddhost({"dump", name, "--set", set});
        if (!held) {
            EXPECT_EQ(r.code, 1) << "a tab is no character an ASCII variable holds";
            continue;
        }
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(json::parse(r.out)["items"][0]["attributes"]["Value"]["value"], held);
    }
}

TEST_F(CliTest, DumpShowsTextsInTheLanguageAsked) {
    // The whole text without --lang; one language's section with it, English where a text has none.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e."},
        {{"--lang", "en"}, "Dev id"},
        {{"--lang", "de"}, "Gerätebezeichnung"},
        {{"--lang", "fr"}, "Id instrument"},
        {{"--lang", "kt"}, "debaisu .b.ID.e."},
    };
    for (const auto& [lang, label] : cases) {
        SCOPED_TRACE(lang.empty() ? "no language" : lang[1]);
        std::vector<std::string> args = {"dump", "device_id"};
        args.insert(args.end(), lang.begin(), lang.end());
        Outcome r = Ddhost(args);
        ASSERT_EQ(r.code, 0) << r.err;
        json attributes = json::parse(r.out)["items"][0]["attributes"];
        EXPECT_EQ(attributes["Label"], label);
        const std::string help = attributes["Help"];
        EXPECT_EQ(help.find("|de|") != std::string::npos, lang.empty()) << help;
    }
}

}  // namespace
}  // namespace cli_test
