// Data items of the commands that name a member of the collection a reference array selects, at
// their positions in the common-practice library or at a position given.
#pragma once
#include <string_view>
#include <utility>

#include "items/builders.h"
#include "items/library/library_texts.h"

namespace qz::component::cmds {

// dynamic_variables[index].MEMBER at a position: a member of the collection of the quantity assigned
// to PV (1) or SV (2).
inline DataItem DynamicMember(int16_t index, std::u16string_view member, SourcePosition at) {
    return ArrayMember(u"dynamic_variables", index, member, std::move(at));
}

// dynamic_variables[1].MEMBER: a member of the collection of the quantity assigned as PV.
inline DataItem PvMember(std::u16string_view member, int line, int column) {
    return ArrayMember(u"dynamic_variables", 1, member, CommonLibraryAt(line, column));
}

// dynamic_variables[analog_output_code].MEMBER: a member of the collection of the quantity that the
// chosen analog output carries.
inline DataItem AnalogOutputMember(std::u16string_view member, int line, int column) {
    return ArrayMember(u"dynamic_variables", u"analog_output_code", member, CommonLibraryAt(line, column));
}

// transmitter_variables[codeVariable].MEMBER: a member of the collection of the device variable whose
// code the code variable holds.
inline DataItem DeviceVariableMember(std::u16string_view codeVariable, std::u16string_view member, int line, int column) {
    return ArrayMember(u"transmitter_variables", codeVariable, member, CommonLibraryAt(line, column));
}

}  // namespace qz::component::cmds
