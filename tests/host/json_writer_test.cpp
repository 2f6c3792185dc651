// The JSON writer lays documents out exactly as the tree's own two-space dump does.
#include "host/json_writer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

namespace qz::host {
namespace {

// Writes a tree through the writer, member by member.
void Write(JsonWriter& w, const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::object:
            w.BeginObject();
            for (const auto& [key, value] : j.items()) {
                w.Key(key);
                Write(w, value);
            }
            w.EndObject();
            break;
        case nlohmann::json::value_t::array:
            w.BeginArray();
            for (const auto& value : j) Write(w, value);
            w.EndArray();
            break;
        case nlohmann::json::value_t::string: w.String(j.get<std::string>()); break;
        case nlohmann::json::value_t::boolean: w.Bool(j.get<bool>()); break;
        case nlohmann::json::value_t::number_integer: w.Int(j.get<int64_t>()); break;
        case nlohmann::json::value_t::number_unsigned: w.Unsigned(j.get<uint64_t>()); break;
        case nlohmann::json::value_t::number_float: w.Double(j.get<double>()); break;
        default: w.Null(); break;
    }
}

TEST(JsonWriter, LaysOutEveryShapeAsTheTreeDumpDoes) {
    const nlohmann::json cases[] = {
        nlohmann::json::object(),
        nlohmann::json::array(),
        nlohmann::json{{"a", nlohmann::json::object()}, {"b", nlohmann::json::array()}, {"c", nullptr}},
        nlohmann::json{{"list", {1, -2, 3.5, 0.1f, true, false, nullptr}}, {"nested", {{"x", {{"y", {"z"}}}}}}},
        nlohmann::json{{"quote \" and \\ and \n\t\x01", "caf\xC3\xA9 \x7F \"q\""}},
        nlohmann::json::array({nlohmann::json::array({nlohmann::json::array()}), nlohmann::json::object()}),
        nlohmann::json("plain"),
        nlohmann::json(1e300),
    };
    for (const nlohmann::json& j : cases) {
        std::string text;
        JsonWriter w(text);
        Write(w, j);
        EXPECT_EQ(text, j.dump(2)) << j.dump();
    }
}

TEST(JsonWriter, NestsAtTheLevelItStartsAtAndFiltersOnlyTexts) {
    std::string text;
    JsonWriter w(text, 1);
    const std::function<std::string(std::string_view)> upper = [](std::string_view s) {
        std::string u(s);
        for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
        return u;
    };
    w.BeginArray();
    w.BeginObject();
    w.SetTextFilter(&upper);
    w.Key("key");
    w.String("text");
    w.SetTextFilter(nullptr);
    w.Key("other");
    w.String("text");
    w.EndObject();
    w.EndArray();
    EXPECT_EQ(text, "[\n    {\n      \"key\": \"TEXT\",\n      \"other\": \"text\"\n    }\n  ]");
}

// Well-formed UTF-8 of every length passes as it is; what is not (stray, overlong, surrogate,
// beyond U+10FFFF, cut short) is refused as the tree refuses it.
TEST(JsonWriter, WritesOrRefusesUtf8AsTheTreeDoes) {
    const char* good[] = {"\xC3\xA9", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBD", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "a\xE2\x82\xAC b"};
    for (const char* s : good) {
        std::string text;
        JsonWriter w(text);
        w.String(s);
        EXPECT_EQ(text, nlohmann::json(s).dump()) << s;
    }
    const char* bad[] = {"\xFF", "\x80", "\xC0\xAF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\xC3"};
    for (const char* s : bad) {
        std::string text;
        JsonWriter w(text);
        EXPECT_THROW(w.String(s), nlohmann::json::type_error) << s;
    }
}

}  // namespace
}  // namespace qz::host
