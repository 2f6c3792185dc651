// Formatting and writing of source-position messages.
#include "items/engine/source_position.h"

#include <cstdio>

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

}  // namespace
}  // namespace source_position

std::u16string SourcePositionMessage(const SourcePosition& at, std::u16string_view text) {
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", at.line, at.column);
    return at.file + qz::FromUtf8(position) + std::u16string(text);
}

void WriteSourcePositionMessage(frame::IDDComponentModel* componentModel, const SourcePosition& at, std::u16string_view text) {
    Check(Required(componentModel, &frame::IDDComponentModel::get_MessageLog)->AddMessage(BStr(SourcePositionMessage(at, text))));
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
