// The shape that the meter verification's tube measurements share: the current statistics, the
// factory calibration means and the data-set values.
#pragma once
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::mv_family {

// A tube measurement: Help; Classes DYNAMIC; Label; float with display and edit format "5.4f";
// Handling read, write.
inline void TubeValue(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_DYNAMIC});
    v.Label(label);
    v.FloatType(u"5.4f");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::mv_family
