// The whole catalogue as ddhost dumps it, compared with the snapshot in tests/snapshot/: one file per
// state of the values that switch conditions. A file opens with lines saying how it is made, then holds
// a block per item in registration order (its kind and name, then an attribute a line), then the
// messages. The first state gives no values and its file holds every item; the other files hold only
// the items that differ from the first state, and their messages unless they are the first state's.
// A failure names the item and attribute of each difference. With QZ_SNAPSHOT_UPDATE=1 the test
// rewrites the files instead (tools/update_snapshot), for the committer to read the diff. The files
// are those of the folder QZ_SNAPSHOT_FOLDER names in the environment (tools/update_snapshot names
// its own checkout's), else of the tree this build was configured from.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace snapshot_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct State {
    const char* file;
    std::vector<std::string> sets;
};

// The values that items' conditions and references read: the quantities assigned to PV, SV, TV and
// QV, the sensor type and what channel B carries.
const std::vector<State> kStates = {
    {"no_values", {}},
    {"assigned_mass_flow",
     {"primary_variable_code=0", "secondary_variable_code=1", "tertiary_variable_code=0", "fourth_variable_code=3"}},
    {"assigned_volume_flow",
     {"primary_variable_code=5", "secondary_variable_code=3", "tertiary_variable_code=5", "fourth_variable_code=1"}},
    {"sensor_other", {"sens_type_code=0"}},
    {"sensor_velta", {"sens_type_code=1"}},
    {"channel_b_frequency", {"chan_b=1", "fo_scaling_method=0"}},
    {"channel_b_discrete", {"chan_b=4"}},
};

// Differences a failure shows, per file.
constexpr size_t kShownDifferences = 5;

// A value holding a list stays on one line while its compact form is at most this long.
constexpr size_t kWholeValueWidth = 120;
constexpr std::string_view kIndent = "  ";
// The second line of every file: how to read it.
constexpr std::string_view kReading =
    "# A block per item: its kind and name, then an attribute a line; a long value holding a list has a line per "
    "member (.Name), list element ([i]) or indexed entry ((i)).";

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The dump of every item with the given values; the failure's text when ddhost fails.
json Dump(const State& state, std::string& failure) {
    std::string command = Quoted(std::getenv("QZ_DDHOST")) + " dump";
    for (const std::string& set : state.sets) command += " --set " + Quoted(set);
    command += " 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1 << 16];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        if (pclose(pipe) == 0) return json::parse(out);
    }
    failure = command + " failed: " + out.substr(0, 2000);
    return {};
}

// How the file of a state is made, and how to read it.
std::vector<std::string> HeaderLines(const State& state, bool first) {
    std::string command = "ddhost dump";
    for (const std::string& set : state.sets) command += " --set " + set;
    std::string made = "# Made by tools/update_snapshot from `" + command + "`";
    if (!first) made += ": the items that differ from " + std::string(kStates[0].file) + ".txt";
    return {made + ".", std::string(kReading)};
}

bool HoldsList(const json& value) {
    return value.is_array() || (value.is_object() && std::any_of(value.begin(), value.end(), HoldsList));
}

// An indexed property: entries of an index and a value.
bool IsIndexed(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const json& entry) {
               return entry.is_object() && entry.size() == 2 && entry.contains("index") && entry.contains("value");
           });
}

// `path: value` as compact JSON, or, for a long value holding a list, the lines of its parts: an
// object's members as `path.Name` (a list object's elements as `path[i]`), an indexed property's
// entries as `path(index)`, a list's elements as `path[i]`.
void AddValueLines(std::vector<std::string>& lines, const std::string& path, const json& value) {
    std::string whole = value.dump();
    if (whole.size() <= kWholeValueWidth || !HoldsList(value)) {
        lines.push_back(std::string(kIndent) + path + ": " + whole);
        return;
    }
    auto addElements = [&](const json& list) {
        for (size_t i = 0; i < list.size(); ++i) AddValueLines(lines, path + "[" + std::to_string(i) + "]", list[i]);
    };
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (key == "elements" && member.is_array()) addElements(member);
            else AddValueLines(lines, path + "." + key, member);
    } else if (IsIndexed(value)) {
        for (const json& entry : value) AddValueLines(lines, path + "(" + entry["index"].dump() + ")", entry["value"]);
    } else {
        addElements(value);
    }
}

// One block per item: its kind and name, then its attributes.
std::vector<std::vector<std::string>> ItemBlocks(const json& dump) {
    std::vector<std::vector<std::string>> blocks;
    for (const json& item : dump.at("items")) {
        std::vector<std::string>& block =
            blocks.emplace_back(1, item.at("kind").get<std::string>() + " " + item.at("name").get<std::string>());
        for (const auto& [name, value] : item.at("attributes").items()) AddValueLines(block, name, value);
    }
    return blocks;
}

// The messages, one a line, and the count of dropped ones if any.
std::vector<std::string> MessageLines(const json& dump) {
    std::vector<std::string> lines{"messages"};
    for (const json& message : dump.at("messages")) lines.push_back(std::string(kIndent) + message.dump());
    if (dump.contains("dropped_messages"))
        lines.push_back(std::string(kIndent) + "dropped_messages: " + dump["dropped_messages"].dump());
    return lines;
}

// A line as a failure names it: its subject (the item or block it belongs to, or the header) and its
// key (the attribute's path; for a line without one, its position in its block; none for a heading).
struct Entry {
    std::string subject, key, text;
};

std::vector<Entry> Entries(const std::vector<std::string>& lines) {
    std::vector<Entry> entries;
    std::string subject;
    size_t inBlock = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with('#')) {
            entries.push_back({"header", "line " + std::to_string(i + 1), line});
        } else if (!line.starts_with(kIndent)) {
            subject = line;
            inBlock = 0;
            entries.push_back({subject, "", line});
        } else {
            std::string body = line.substr(kIndent.size());
            size_t colon = body.find(": ");
            ++inBlock;
            if (body.starts_with('"') || colon == std::string::npos)
                entries.push_back({subject, "line " + std::to_string(inBlock), body});
            else
                entries.push_back({subject, body.substr(0, colon), body.substr(colon + 2)});
        }
    }
    return entries;
}

std::string Cut(const std::string& s, size_t from) {
    return (from ? "..." : "") + s.substr(from, 240) + (from + 240 < s.size() ? "..." : "");
}

// Both texts around their first difference.
std::string Around(const std::string& expected, const std::string& actual) {
    size_t at = std::mismatch(expected.begin(), expected.begin() + std::min(expected.size(), actual.size()), actual.begin()).first -
                expected.begin();
    size_t from = at > 80 ? at - 80 : 0;
    return "\n    snapshot: " + Cut(expected, from) + "\n    now:      " + Cut(actual, from);
}

// The differences between the stored lines and the new ones, each named by its item and attribute: a
// new or gone item once, a new, gone or changed attribute with its values.
std::string Differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const std::vector<Entry> before = Entries(expected), after = Entries(actual);
    using Key = std::pair<std::string, std::string>;
    std::map<Key, const Entry*> stored;
    std::set<std::string> storedSubjects, newSubjects;
    for (const Entry& e : before) {
        stored.emplace(Key{e.subject, e.key}, &e);
        storedSubjects.insert(e.subject);
    }
    for (const Entry& e : after) newSubjects.insert(e.subject);
    auto where = [](const Entry& e) { return e.subject + (e.key.empty() ? "" : ", " + e.key); };

    std::vector<std::string> found;
    std::set<Key> seen;
    for (const Entry& e : after) {
        seen.insert({e.subject, e.key});
        auto it = stored.find({e.subject, e.key});
        if (!storedSubjects.count(e.subject)) {
            if (e.key.empty()) found.push_back("new: " + e.subject);
        } else if (it == stored.end()) {
            found.push_back("new: " + where(e) + "\n    now:      " + Cut(e.text, 0));
        } else if (it->second->text != e.text) {
            found.push_back("changed: " + where(e) + Around(it->second->text, e.text));
        }
    }
    for (const Entry& e : before) {
        if (seen.count({e.subject, e.key})) continue;
        if (!newSubjects.count(e.subject)) {
            if (e.key.empty()) found.push_back("gone: " + e.subject);
        } else {
            found.push_back("gone: " + where(e) + "\n    snapshot: " + Cut(e.text, 0));
        }
    }
    if (found.empty())
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            if (expected[i] != actual[i]) {
                found.push_back("order: at line " + std::to_string(i + 1) + " the snapshot has " + where(before[i]) + ", now " +
                                where(after[i]));
                break;
            }
    if (found.empty() && expected.size() != actual.size())
        found.push_back("length: the snapshot has " + std::to_string(expected.size()) + " lines, now " + std::to_string(actual.size()));
    std::string text;
    for (size_t i = 0; i < std::min(found.size(), kShownDifferences); ++i) text += "\n  " + found[i];
    if (found.size() > kShownDifferences) text += "\n  ... and " + std::to_string(found.size() - kShownDifferences) + " more";
    return text;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    ASSERT_TRUE(out) << "cannot write " << path;
}

// A state's dump as the files write it.
struct Rendered {
    std::vector<std::vector<std::string>> items;
    std::vector<std::string> messages;
};

TEST(Snapshot, DumpOfEveryStateMatchesTheStoredFiles) {
    std::vector<std::future<Rendered>> runs;
    std::vector<std::string> failures(kStates.size());
    for (size_t i = 0; i < kStates.size(); ++i)
        runs.push_back(std::async(std::launch::async, [i, &failures] {
            json dump = Dump(kStates[i], failures[i]);
            return failures[i].empty() ? Rendered{ItemBlocks(dump), MessageLines(dump)} : Rendered{};
        }));
    std::vector<Rendered> states;
    for (auto& run : runs) states.push_back(run.get());
    for (const std::string& failure : failures) ASSERT_EQ(failure, "");

    const Rendered& plain = states[0];
    const bool update = std::getenv("QZ_SNAPSHOT_UPDATE") != nullptr;
    const char* named = std::getenv("QZ_SNAPSHOT_FOLDER");
    const fs::path folder = named && *named ? named : QZ_SNAPSHOT_FOLDER;
    if (update) fs::create_directories(folder);
    for (size_t i = 0; i < kStates.size(); ++i) {
        std::vector<std::string> lines = HeaderLines(kStates[i], i == 0);
        const std::vector<std::vector<std::string>>& items = states[i].items;
        for (size_t k = 0; k < items.size(); ++k)
            if (i == 0 || k >= plain.items.size() || items[k] != plain.items[k])
                lines.insert(lines.end(), items[k].begin(), items[k].end());
        const std::vector<std::string>& messages = states[i].messages;
        if (i > 0 && messages == plain.messages)
            lines.push_back("messages as in " + std::string(kStates[0].file) + ".txt");
        else
            lines.insert(lines.end(), messages.begin(), messages.end());

        const fs::path file = folder / (std::string(kStates[i].file) + ".txt");
        if (update) {
            WriteLines(file, lines);
            continue;
        }
        ASSERT_TRUE(fs::exists(file)) << file << " is missing; tools/update_snapshot writes it";
        std::vector<std::string> stored = ReadLines(file);
        EXPECT_TRUE(stored == lines) << file.filename().string() << " differs from the dump now:" << Differences(stored, lines)
                                     << "\nIf the change is intended, run tools/update_snapshot and read its diff.";
    }
}

}  // namespace
}  // namespace snapshot_test
