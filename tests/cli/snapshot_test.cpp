// The whole catalogue as ddhost dumps it, compared with the snapshot in tests/snapshot/: one file per
// state of the values that switch conditions, one line per item in registration order, then the
// messages. The first state gives no values and its file holds every item; the other files hold the
// values given, only the items that differ from the first state, and their messages unless they are
// the first state's. With QZ_SNAPSHOT_UPDATE=1 the test rewrites the files instead
// (tools/update_snapshot), for the committer to read the diff.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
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

// Lines whose differences a failure shows, per file.
constexpr size_t kShownDifferences = 5;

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

// One line per item: its name, kind and attributes as compact JSON.
std::vector<std::string> ItemLines(const json& dump) {
    std::vector<std::string> lines;
    for (const json& item : dump.at("items"))
        lines.push_back("{\"name\":" + item.at("name").dump() + ",\"kind\":" + item.at("kind").dump() +
                        ",\"attributes\":" + item.at("attributes").dump() + "}");
    return lines;
}

// The messages, one a line, and the count of dropped ones if any.
std::vector<std::string> MessageLines(const json& dump) {
    std::vector<std::string> lines;
    for (const json& message : dump.at("messages")) lines.push_back(json{{"message", message}}.dump());
    if (dump.contains("dropped_messages")) lines.push_back(json{{"dropped_messages", dump["dropped_messages"]}}.dump());
    return lines;
}

// What a line is about, as a failure names it: "variable x", "message 3", "set".
std::string Subject(const std::string& line, size_t position) {
    json parsed = json::parse(line, nullptr, false);
    if (parsed.contains("name")) return parsed["kind"].get<std::string>() + " " + parsed["name"].get<std::string>();
    if (parsed.contains("message")) return "message at line " + std::to_string(position + 1);
    return parsed.is_object() && !parsed.empty() ? parsed.begin().key() : "line " + std::to_string(position + 1);
}

// Both texts around their first difference.
std::string Around(const std::string& expected, const std::string& actual) {
    size_t at = std::mismatch(expected.begin(), expected.begin() + std::min(expected.size(), actual.size()), actual.begin()).first -
                expected.begin();
    size_t from = at > 80 ? at - 80 : 0;
    auto cut = [&](const std::string& s) { return (from ? "..." : "") + s.substr(from, 240) + (from + 240 < s.size() ? "..." : ""); };
    return "\n    snapshot: " + cut(expected) + "\n    now:      " + cut(actual);
}

// The differences between the stored lines and the new ones, matched by what each line is about.
std::string Differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::map<std::string, size_t> stored;
    for (size_t i = 0; i < expected.size(); ++i) stored.emplace(Subject(expected[i], i), i);
    std::vector<std::string> found;
    std::map<std::string, bool> seen;
    for (size_t i = 0; i < actual.size(); ++i) {
        std::string subject = Subject(actual[i], i);
        seen[subject] = true;
        auto it = stored.find(subject);
        if (it == stored.end())
            found.push_back("new: " + subject + "\n    now:      " + actual[i].substr(0, 240));
        else if (expected[it->second] != actual[i])
            found.push_back("changed: " + subject + Around(expected[it->second], actual[i]));
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string subject = Subject(expected[i], i);
        if (!seen.count(subject)) found.push_back("gone: " + subject);
    }
    if (found.empty())
        for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
            if (expected[i] != actual[i]) {
                found.push_back("order: at line " + std::to_string(i + 1) + " the snapshot has " + Subject(expected[i], i) +
                                ", now " + Subject(actual[i], i));
                break;
            }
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

TEST(Snapshot, DumpOfEveryStateMatchesTheStoredFiles) {
    std::vector<std::future<json>> runs;
    std::vector<std::string> failures(kStates.size());
    for (size_t i = 0; i < kStates.size(); ++i)
        runs.push_back(std::async(std::launch::async, [i, &failures] { return Dump(kStates[i], failures[i]); }));
    std::vector<json> dumps;
    for (auto& run : runs) dumps.push_back(run.get());
    for (const std::string& failure : failures) ASSERT_EQ(failure, "");

    const std::vector<std::string> plain = ItemLines(dumps[0]), plainMessages = MessageLines(dumps[0]);
    const bool update = std::getenv("QZ_SNAPSHOT_UPDATE") != nullptr;
    const fs::path folder = QZ_SNAPSHOT_FOLDER;
    if (update) fs::create_directories(folder);
    for (size_t i = 0; i < kStates.size(); ++i) {
        std::vector<std::string> lines;
        if (!kStates[i].sets.empty()) lines.push_back(json{{"set", kStates[i].sets}}.dump());
        std::vector<std::string> items = ItemLines(dumps[i]);
        for (size_t k = 0; k < items.size(); ++k)
            if (i == 0 || k >= plain.size() || items[k] != plain[k]) lines.push_back(items[k]);
        std::vector<std::string> messages = MessageLines(dumps[i]);
        if (i > 0 && messages == plainMessages)
            lines.push_back(json{{"messages", "as in " + std::string(kStates[0].file) + ".txt"}}.dump());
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
