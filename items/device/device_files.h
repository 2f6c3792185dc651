// The device's own files, as messages name them.
#pragma once
#include <string_view>

#include "items/engine/source_position.h"

namespace qz::component::texts {

inline constexpr std::u16string_view DeviceMainFile = u"5170K_r2.ddl";
inline constexpr std::u16string_view DeviceVariablesFile = u"5170Kvar_r2.dd";
inline constexpr std::u16string_view DeviceMenuFile = u"5170Kmenu_r2.dd";

}  // namespace qz::component::texts

namespace qz::component {

// The device's main file after the build's source folder, written with doubled backslashes.
inline SourcePosition DeviceMainFileAt(int line, int column) { return DeviceFileAt(texts::DeviceMainFile, line, column, u"\\\\"); }

// A position in the device's menu file, after the build's source folder.
inline SourcePosition MenuFileAt(int line, int column) { return DeviceFileAt(texts::DeviceMenuFile, line, column); }

}  // namespace qz::component
