// The JSON writer lays documents out exactly as the tree's own two-space dump does.
#include "host/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/bstr.h"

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

TEST(JsonWriter, NestsAtTheLevelItStartsAtAndFiltersOnlyUtf16Texts) {
    std::string text;
    JsonWriter w(text, 1);
    // Shows the parts around the first bar, each converted on its own.
    const JsonWriter::TextFilter aroundBar = [](std::u16string_view s, std::vector<std::u16string_view>& parts) {
        const size_t bar = s.find(u'|');
        parts.assign({s.substr(0, bar)});
        if (bar != s.npos) parts.push_back(s.substr(bar + 1));
    };
    w.BeginArray();
    w.BeginObject();
    w.SetTextFilter(&aroundBar);
    w.Key("k|ey");
    w.String(u"te|xt");
    w.Key("pair");
    w.String(u"\xD83D|\xDE00");
    w.Key("utf8");
    w.String("te|xt");
    w.SetTextFilter(nullptr);
    w.Key("other");
    w.String(u"te|xt");
    w.EndObject();
    w.EndArray();
    EXPECT_EQ(text,
              "[\n    {\n      \"k|ey\": \"text\",\n      \"pair\": \"\xEF\xBF\xBD\xEF\xBF\xBD\",\n"
              "      \"utf8\": \"te|xt\",\n      \"other\": \"te|xt\"\n    }\n  ]");
}

// UTF-16 texts are written straight as UTF-8 with JSON's escapes; a surrogate that is not half of
// a pair becomes U+FFFD, as the UTF-8 conversion makes it.
TEST(JsonWriter, EscapesUtf16TextsAsTheTreeEscapesTheirUtf8) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", u"Mass flow", "\"Mass flow\""},
        {"empty", u"", "\"\""},
        {"quote and backslash", u"a\"b\\c\"", "\"a\\\"b\\\\c\\\"\""},
        {"short escapes", u"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other control characters", std::u16string(u"\0\x01\x1B\x1F", 4), "\"\\u0000\\u0001\\u001b\\u001f\""},
        {"delete and non-ASCII", u"\x7F caf\xE9 \x20AC", "\"\x7F caf\xC3\xA9 \xE2\x82\xAC\""},
        // JSON carries format characters as they are; only a terminal's lines escape them.
        {"format characters", u"a\x202E" u"b\xFEFF", "\"a\xE2\x80\xAE" "b\xEF\xBB\xBF\""},
        {"pair beyond the basic plane", u"<\xD83D\xDE00>", "\"<\xF0\x9F\x98\x80>\""},
        {"lone high and low surrogates", u"\xD800x\xDC00", "\"\xEF\xBF\xBDx\xEF\xBF\xBD\""},
        {"high surrogate last", u"a\xDBFF", "\"a\xEF\xBF\xBD\""},
        {"high surrogate before an escape", u"\xD83D\"\xDE00", "\"\xEF\xBF\xBD\\\"\xEF\xBF\xBD\""},
        {"low before high", u"\xDE00\xD83D", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        JsonWriter w(text);
        w.String(std::u16string_view(c.text));
        EXPECT_EQ(text, c.json);
        EXPECT_EQ(text, nlohmann::json(ToUtf8(c.text)).dump());
    }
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
