// Writes JSON text straight into a string, laid out as nlohmann's dump(2) lays it out (two spaces
// a level, "key": value, empty containers as {} and []), so that large documents need no tree.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::host {

class JsonWriter {
public:
    // Writes into out, the document's outermost value standing `level` levels in.
    explicit JsonWriter(std::string& out, int level = 0) : out_(out), level_(level) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next member of the open object.
    void Key(std::string_view key);

    void Null() { Value("null"); }
    void Bool(bool v) { Value(v ? "true" : "false"); }
    void Int(int64_t v) { Value(std::to_string(v)); }
    void Unsigned(uint64_t v) { Value(std::to_string(v)); }
    void Double(double v);
    // A text value given as UTF-8 (checked as the tree checks it).
    void String(std::string_view v);
    // A text value given as UTF-16, written straight as escaped UTF-8 (a surrogate that is not
    // half of a pair as U+FFFD); shown through the text filter when one is set.
    void String(std::u16string_view v);

    // Answers the parts of a text that are shown, as views into it, joined in order.
    using TextFilter = std::function<void(std::u16string_view text, std::vector<std::u16string_view>& parts)>;
    // Every UTF-16 text value written meanwhile is shown through filter (keys and UTF-8 texts are
    // not); null stops it.
    void SetTextFilter(const TextFilter* filter) { filter_ = filter; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Value(std::string_view text);
    void BeforeValue();
    void Quoted(std::string_view text);
    void Indent(int level) { out_.append(size_t(2 * level), ' '); }

    std::string& out_;
    int level_;
    std::vector<int> counts_;  // members written so far in each open container
    bool afterKey_ = false;
    const TextFilter* filter_ = nullptr;
    std::vector<std::u16string_view> parts_;  // the filter's answer, kept for its storage
};

}  // namespace qz::host
