// What the engine writes itself: the row of a response code, the messages of references that
// cannot be resolved and the end of a wait on the device that reached its bound.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/constants.h"

namespace qz::component::texts {

// One response code of a command: code, type and multilingual description (help is empty).
struct ResponseCodeRow {
    int32_t code;
    frame::ResponseType type;
    std::u16string_view description;
};

// Messages of references that cannot be resolved.
inline constexpr std::u16string_view EvaluatesToNothing = u"reference evaluates to Nothing";
inline constexpr std::u16string_view MustEvaluateToVariable = u"reference must evaluate to variable";
// The wording of relations.
inline constexpr std::u16string_view MustEvaluateToVariables = u"reference must evaluate to variables";
inline constexpr std::u16string_view MustEvaluateToMenuItem = u"reference must evaluate to variables, menus, edit displays, or methods ";

// Shown when a wait on the device has reached its bound without the device finishing.
inline constexpr std::u16string_view DeviceDidNotFinish = u"The device did not finish in time";

}  // namespace qz::component::texts
