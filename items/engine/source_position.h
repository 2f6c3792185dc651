// Source-position messages that builders write for references they cannot resolve.
#pragma once
#include <string>
#include <string_view>

#include "frame/model.h"

namespace qz::component {

// Where a reference stands in the device description: file as named in messages, line, column.
struct SourcePosition {
    std::u16string file;
    int line = 0;
    int column = 0;
};

// "file:LLLL,CCC: text", line right-aligned in 4 characters, column in 3.
std::u16string SourcePositionMessage(const SourcePosition& at, std::u16string_view text);

// Writes one message to the log read anew from the component model.
void WriteSourcePositionMessage(frame::IDDComponentModel* componentModel, const SourcePosition& at, std::u16string_view text);

// One of the device's files after the build's source folder, its parts joined by separator.
SourcePosition DeviceFileAt(std::u16string_view fileName, int line, int column, std::u16string_view separator = u"/");

}  // namespace qz::component
