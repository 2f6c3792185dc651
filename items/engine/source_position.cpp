// Formatting and writing of source-position messages.
#include "items/engine/source_position.h"

#include <charconv>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/runtime.h"

#ifndef QZ_DEVICE_SOURCE_FOLDER
#define QZ_DEVICE_SOURCE_FOLDER ""
#endif

namespace qz::component {

namespace source_position {
namespace {

// The build's source folder with every separator written as `separator`, ending in one.
std::u16string SourceFolder(std::u16string_view separator) {
    std::u16string folder = qz::FromUtf8(QZ_DEVICE_SOURCE_FOLDER);
    std::u16string out;
    for (char16_t c : folder) {
        if (c == u'\\' || c == u'/') out += separator;
        else out += c;
    }
    if (!out.empty() && !std::u16string_view(out).ends_with(separator)) out += separator;
    return out;
}

// Each position's message reads the same on every compute: it is built the first time and then
// shared. Positions and texts are fixed by the device's files, so the table stays small.
class MessageTable {
public:
    BStr Message(const SourcePosition& at, std::u16string_view text) {
        const KeyView key{at.file, at.line, at.column, text};
        std::lock_guard lock(mutex_);
        auto it = messages_.find(key);
        if (it == messages_.end())
            it = messages_.emplace(Key{at.file, at.line, at.column, std::u16string(text)}, BStr(SourcePositionMessage(at, text))).first;
        return it->second;
    }

private:
    struct Key {
        std::u16string file;
        int line;
        int column;
        std::u16string text;
    };
    struct KeyView {
        std::u16string_view file;
        int line;
        int column;
        std::u16string_view text;
        KeyView(std::u16string_view f, int l, int c, std::u16string_view t) : file(f), line(l), column(c), text(t) {}
        KeyView(const Key& k) : file(k.file), line(k.line), column(k.column), text(k.text) {}
        bool operator==(const KeyView&) const = default;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const {
            const std::hash<std::u16string_view> h;
            return h(k.file) ^ (h(k.text) * 31) ^ (size_t(k.line) << 16) ^ size_t(k.column);
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    };
    std::mutex mutex_;
    std::unordered_map<Key, BStr, Hash, Equal> messages_;
};

}  // namespace
}  // namespace source_position

namespace source_position {
namespace {
// n in decimal, right-aligned in `width` characters (wider when it needs more).
void AppendAligned(std::u16string& out, int n, size_t width) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const size_t length = size_t(end - digits);
    if (length < width) out.append(width - length, u' ');
    for (const char* c = digits; c != end; ++c) out += char16_t(*c);
}
}  // namespace
}  // namespace source_position

std::u16string SourcePositionMessage(const SourcePosition& at, std::u16string_view text) {
    std::u16string message;
    message.reserve(at.file.size() + 12 + text.size());
    message.append(at.file).append(u":");
    source_position::AppendAligned(message, at.line, 4);
    message.append(u",");
    source_position::AppendAligned(message, at.column, 3);
    message.append(u": ").append(text);
    return message;
}

void WriteSourcePositionMessage(frame::IDDComponentModel* componentModel, const SourcePosition& at, std::u16string_view text) {
    static source_position::MessageTable table;
    Check(Required(componentModel, &frame::IDDComponentModel::get_MessageLog)->AddMessage(table.Message(at, text)));
}

SourcePosition DeviceFileAt(std::u16string_view fileName, int line, int column, std::u16string_view separator) {
    // The folder is the same for every position: built once for the separators the device's files
    // use, anew for any other.
    static const std::u16string slashFolder = source_position::SourceFolder(u"/");
    static const std::u16string backslashFolder = source_position::SourceFolder(u"\\\\");
    std::u16string other;
    const std::u16string& folder = separator == u"/"        ? slashFolder
                                   : separator == u"\\\\" ? backslashFolder
                                                            : (other = source_position::SourceFolder(separator));
    std::u16string file;
    file.reserve(folder.size() + fileName.size());
    file.append(folder).append(fileName);
    return {std::move(file), line, column};
}

}  // namespace qz::component
