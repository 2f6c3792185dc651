// JSON text written without a tree.
#include "host/json_writer.h"

#include <nlohmann/json.hpp>

namespace qz::host {

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;  // the outermost value
    out_ += counts_.back()++ == 0 ? "\n" : ",\n";
    Indent(level_ + int(counts_.size()));
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
    const int written = counts_.back();
    counts_.pop_back();
    if (written > 0) {
        out_ += '\n';
        Indent(level_ + int(counts_.size()));
    }
    out_ += bracket;
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    Quoted(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Value(std::string_view text) {
    BeforeValue();
    out_ += text;
}

void JsonWriter::Double(double v) { Value(nlohmann::json(v).dump()); }

void JsonWriter::String(std::string_view v) {
    BeforeValue();
    if (filter_) Quoted((*filter_)(v));
    else Quoted(v);
}

void JsonWriter::Quoted(std::string_view text) {
    // Plain printable ASCII is written as it is; anything else is escaped (and checked) as
    // nlohmann escapes it.
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            out_ += nlohmann::json(std::string(text)).dump();
            return;
        }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

}  // namespace qz::host
