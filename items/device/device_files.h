// The device's own files, as messages name them, and positions in them. Every position goes
// through DeviceFileAt, which puts the build's source folder before the file name.
#pragma once
#include <string_view>

#include "items/engine/source_position.h"

namespace qz::component::texts {

inline constexpr std::u16string_view DeviceMainFile = u"5170K_r2.ddl";
inline constexpr std::u16string_view DeviceVariablesFile = u"5170Kvar_r2.dd";
inline constexpr std::u16string_view DeviceMenuFile = u"5170Kmenu_r2.dd";
inline constexpr std::u16string_view DeviceCommandFile = u"5170Kcmd_r2.dd";
inline constexpr std::u16string_view DeviceRelationFile = u"5170Krela_r2.dd";
inline constexpr std::u16string_view DeviceMethodFile = u"5170Kmeth_r2.dd";

}  // namespace qz::component::texts

namespace qz::component {

// The device's main file, written with doubled backslashes.
inline SourcePosition DeviceMainFileAt(int line, int column) { return DeviceFileAt(texts::DeviceMainFile, line, column, u"\\\\"); }
inline SourcePosition VariablesFileAt(int line, int column) { return DeviceFileAt(texts::DeviceVariablesFile, line, column); }
inline SourcePosition MenuFileAt(int line, int column) { return DeviceFileAt(texts::DeviceMenuFile, line, column); }
inline SourcePosition CommandFileAt(int line, int column) { return DeviceFileAt(texts::DeviceCommandFile, line, column); }
inline SourcePosition RelationFileAt(int line, int column) { return DeviceFileAt(texts::DeviceRelationFile, line, column); }
inline SourcePosition MethodFileAt(int line, int column) { return DeviceFileAt(texts::DeviceMethodFile, line, column); }

}  // namespace qz::component
